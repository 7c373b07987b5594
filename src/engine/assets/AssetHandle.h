#pragma once

#include "core/Ref.h"
#include "engine/assets/AssetSource.h"

#include <cstdint>
#include <memory>
#include <typeindex>

namespace Orvo {

// One claim on a loaded asset, which its copies share. The package forgets an asset once every claim on it
// was released; dropping a handle does not release it.
class AssetHandle {
public:
    AssetHandle() = default;

    // Null when the asset is missing, of another type, or released.
    template <Asset T>
    [[nodiscard]] Ref<const T> Get() const
    {
        return Ref<const T>(std::static_pointer_cast<const T>(Find(typeid(T))));
    }

    void Release();

private:
    friend class Package;

    struct Slot {
        std::type_index type;
        std::shared_ptr<const void> asset;
        int64_t claims = 0;
    };

    struct Claim {
        std::shared_ptr<Slot> slot;
    };

    explicit AssetHandle(std::shared_ptr<Slot> slot);

    [[nodiscard]] std::shared_ptr<const void> Find(std::type_index type) const;

    std::shared_ptr<Claim> claim_;
};

}
