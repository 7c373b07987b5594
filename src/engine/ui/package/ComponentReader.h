#pragma once

#include "engine/ui/package/WidgetSpec.h"

#include <string_view>

namespace Orvo {

class JsonNode;

// Reads and checks every component of a package's descriptor. A fault throws, naming the file and the member.
[[nodiscard]] std::map<std::string, WidgetSpec, std::less<>> ReadComponents(std::string_view package,
                                                                            const JsonNode& descriptor);

}
