#pragma once

#include "app/config/ConfigRows.h"
#include "app/config/ConfigTable.h"

#include <functional>
#include <string_view>

namespace Orvo {

using TbMapNode = ConfigTable<MapNode>;
using TbPuzzleConfig = ConfigTable<PuzzleConfig>;
using TbShopConfig = ConfigTable<ShopConfig>;
using TbGuideConfig = ConfigTable<GuideConfig>;

// The game's four configuration tables, built once at start-up and held by DataMgr.
class Tables {
public:
    // From a file's name to its parsed document. The tables are asked for in the order of the members.
    using Loader = std::function<nlohmann::json(std::string_view)>;

    explicit Tables(const Loader& loader);

    void ResolveRef() const;

    const Orvo::TbMapNode TbMapNode;
    const Orvo::TbPuzzleConfig TbPuzzleConfig;
    const Orvo::TbShopConfig TbShopConfig;
    const Orvo::TbGuideConfig TbGuideConfig;
};

}
