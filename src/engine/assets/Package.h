#pragma once

#include "core/Ref.h"
#include "core/async/OrvoTask.h"
#include "core/log/Log.h"
#include "engine/assets/AssetHandle.h"
#include "engine/base/Lifetime.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Orvo {

// A folder of built assets with an index, owned by the PackageManager. Main thread only.
class Package {
public:
    Package(std::string name, std::filesystem::path folder);

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] const std::filesystem::path& Folder() const { return folder_; }

    // Opens the package's index. Ends in a later frame, or faults with the file and the cause.
    OrvoTask<> InitializeOffline();
    // The same, at once.
    void Open();

    // A malformed asset throws, and so does a package that is not open.
    template <Asset T>
    AssetHandle Load(std::string_view address)
    {
        return Claim(address, T::AssetType, typeid(T), [](const AssetSource& source) {
            return std::shared_ptr<const void>(std::make_shared<T>(T::Read(source)));
        });
    }

    // The asset that a member of another asset names; a missing one fails that member.
    template <Asset T>
    [[nodiscard]] Ref<const T> Resolve(const JsonNode& reference)
    {
        const auto address = reference.As<std::string>();
        Ref<const T> asset = Load<T>(address).template Get<T>();
        if (!asset) {
            reference.Fail("there is no " + std::string(T::AssetType) + " \"" + address + "\"");
        }
        return asset;
    }

    // Calls back at once when the asset is loaded, else at the start of a later frame. A malformed asset
    // is logged and gives null.
    template <Asset T>
    void LoadAsync(std::string_view address, Lifetime owner, std::function<void(Ref<const T>)> complete)
    {
        auto finish = [this, address = std::string(address), complete = std::move(complete)] {
            Ref<const T> asset;
            Log::Guard([&] { asset = Load<T>(address).template Get<T>(); });
            Log::Guard([&] { complete(asset); });
        };
        if (IsLoaded(address, typeid(T))) {
            finish();
        } else {
            requested_.push_back({std::move(owner), std::move(finish)});
        }
    }

    [[nodiscard]] std::vector<std::string> Addresses(std::string_view type) const;

private:
    friend class PackageManager;

    using Reader = std::shared_ptr<const void> (*)(const AssetSource&);

    struct Entry {
        std::string type;
        JsonNode description;
        // Several C++ types may read one type of entry.
        std::map<std::type_index, std::shared_ptr<AssetHandle::Slot>> slots;
    };

    struct PendingLoad {
        Lifetime owner;
        std::function<void()> finish;
    };

    AssetHandle Claim(std::string_view address, std::string_view assetType, std::type_index type,
                      Reader read);
    [[nodiscard]] bool IsLoaded(std::string_view address, std::type_index type) const;

    std::string name_;
    std::filesystem::path folder_;
    bool isOpen_ = false;
    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<PendingLoad> requested_;
    std::vector<PendingLoad> due_;
};

}
