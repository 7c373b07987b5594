#pragma once

#include "core/Ref.h"

#include <string_view>

namespace Orvo {

class AssetSource;
struct ObjectDescription;

// An object template: a tree of object descriptions, checked when it is read and cheap to instantiate.
class Prefab {
public:
    static constexpr std::string_view AssetType = "prefab";
    static Prefab Read(const AssetSource& source);

    [[nodiscard]] const ObjectDescription& Root() const { return *root_; }

private:
    Ref<const ObjectDescription> root_;
};

}
