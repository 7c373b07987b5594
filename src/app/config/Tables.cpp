/*
 * Fetches the four documents one after another and builds a table from each.
 */
#include "app/config/Tables.h"

#include <nlohmann/json.hpp>

namespace Orvo {

Tables::Tables(const Loader& loader)
    : TbMapNode(loader("tbmapnode")),
      TbPuzzleConfig(loader("tbpuzzleconfig")),
      TbShopConfig(loader("tbshopconfig")),
      TbGuideConfig(loader("tbguideconfig"))
{
    // Runs last, since a row's references may lead into any table and all four must exist.
    ResolveRef();
}

void Tables::ResolveRef() const
{
    TbMapNode.ResolveRef(*this);
    TbPuzzleConfig.ResolveRef(*this);
    TbShopConfig.ResolveRef(*this);
    TbGuideConfig.ResolveRef(*this);
}

}
