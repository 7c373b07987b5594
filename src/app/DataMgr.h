#pragma once

#include "engine/Engine.h"
#include "engine/assets/PackageManager.h"

#include <functional>
#include <string_view>
#include <utility>

namespace Orvo {

class Tables;

// The game's way to its assets and its configuration. What it loads stays loaded.
class DataMgr {
public:
    static constexpr const char* PackageName = "DefaultPackage";

    // Null when there is no such asset, or it is not a T.
    template <Asset T>
    [[nodiscard]] static Ref<const T> LoadGameObject(std::string_view filename)
    {
        return defaultPackage->Load<T>(filename).template Get<T>();
    }

    // Calls back at once when the asset is already loaded, and never once `owner` has gone.
    template <Asset T>
    static void LoadGameObject(std::string_view filename, Lifetime owner,
                               std::function<void(Ref<const T>)> complete)
    {
        Engine::Get()
            .Packages()
            .GetPackage(PackageName)
            ->LoadAsync<T>(filename, std::move(owner), std::move(complete));
    }

    static inline Ref<Package> defaultPackage;
    static inline Ref<const Tables> tables;
};

}
