#pragma once

#include "engine/ui/package/WidgetSpec.h"

namespace Orvo {

class JsonNode;

// Reads one of a panel's transitions and finds its targets among that panel's descendants.
[[nodiscard]] TransitionSpec ReadTransition(const JsonNode& node, const WidgetSpec& panel);

}
