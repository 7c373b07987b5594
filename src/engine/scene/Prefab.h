#pragma once

#include <string_view>

namespace Orvo {

class AssetSource;

// An object template: a tree of object descriptions, checked when it is read and cheap to instantiate.
class Prefab {
public:
    static constexpr std::string_view AssetType = "prefab";
    static Prefab Read(const AssetSource& source);
};

}
