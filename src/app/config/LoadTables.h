#pragma once

#include "app/config/Tables.h"
#include "core/Ref.h"

#include <string>

namespace Orvo {

class Package;

// From a table's name, such as "tbmapnode", to its place in the game's package.
[[nodiscard]] std::string TableAddress(std::string_view name);

// Throws with the table's address and the cause.
[[nodiscard]] Ref<const Tables> LoadTables(Package& package);

}
