#pragma once

#include "engine/assets/JsonNode.h"

#include <concepts>
#include <filesystem>
#include <string>
#include <string_view>

namespace Orvo {

class Package;

// One entry of a package, as an asset type sees it while it reads itself.
class AssetSource {
public:
    AssetSource(Package& owner, const std::string& address, JsonNode indexEntry);

    [[nodiscard]] Package& Owner() const { return owner_; }
    // The last part of the address, without any suffix.
    [[nodiscard]] std::string Name() const;
    [[nodiscard]] JsonNode IndexEntry() const { return indexEntry_; }

    [[nodiscard]] std::filesystem::path File() const;
    // The file that a member of the index names. One outside the package fails that member.
    [[nodiscard]] std::filesystem::path File(const JsonNode& name) const;
    [[nodiscard]] std::string Bytes() const;
    [[nodiscard]] JsonNode Json() const;

private:
    Package& owner_;
    const std::string& address_;
    JsonNode indexEntry_;
};

// An asset is immutable data. It holds nothing of the backend, so it may outlive the engine.
template <typename T>
concept Asset = requires(const AssetSource& source) {
    { T::AssetType } -> std::convertible_to<std::string_view>;
    { T::Read(source) } -> std::same_as<T>;
};

}
