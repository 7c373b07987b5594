#pragma once

#include "core/Ref.h"
#include "core/async/OrvoTask.h"
#include "engine/base/Lifetime.h"

#include <concepts>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvo {

class JsonNode;
class Package;

// One entry of a package, as an asset type sees it while it reads itself.
class AssetSource {
public:
    [[nodiscard]] Package& Owner() const;
    [[nodiscard]] const std::string& Address() const;
    [[nodiscard]] JsonNode IndexEntry() const;
    [[nodiscard]] std::filesystem::path File() const;
    [[nodiscard]] std::string Bytes() const;
    [[nodiscard]] JsonNode Json() const;
};

// An asset is immutable data. It holds nothing of the backend, so it may outlive the engine.
template <typename T>
concept Asset = requires(const AssetSource& source) {
    { T::AssetType } -> std::convertible_to<std::string_view>;
    { T::Read(source) } -> std::same_as<T>;
};

// One claim on a loaded asset. The package forgets an asset once every claim on it was released;
// dropping a handle does not release it.
class AssetHandle {
public:
    // Null when the asset is missing, of another type, or released.
    template <Asset T>
    [[nodiscard]] Ref<const T> Get() const;
    void Release();
};

// A folder of built assets with an index, owned by the PackageManager. Main thread only.
class Package {
public:
    [[nodiscard]] const std::string& Name() const;

    // Opens the package's index. Ends in a later frame, or faults with the file and the cause.
    OrvoTask<> InitializeOffline();

    // A malformed asset throws.
    template <Asset T>
    AssetHandle Load(std::string_view address);

    // The asset that a member of another asset names; a missing one fails that member.
    template <Asset T>
    [[nodiscard]] Ref<const T> Resolve(const JsonNode& reference);

    // Calls back at once when the asset is loaded, else at the start of a later frame. A malformed asset
    // is logged and gives null.
    template <Asset T>
    void LoadAsync(std::string_view address, Lifetime owner, std::function<void(Ref<const T>)> complete);

    [[nodiscard]] std::vector<std::string> Addresses(std::string_view type) const;
};

}
