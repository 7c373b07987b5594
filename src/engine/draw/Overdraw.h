#pragma once

#include "engine/draw/Coverage.h"
#include "engine/draw/DrawList.h"

#include <functional>

namespace Orvo {

// Fills `trimmed` with the same picture as `list`, less the transparent parts of large sprites and whatever
// their solid parts hide, and with their washes in plain colours. On a renderer without a graphics card each
// textured pixel costs, seen or not. `coverageOf` is asked about paints that have a sprite.
void TrimOverdraw(const DrawList& list, const std::function<const Coverage&(const Paint&)>& coverageOf,
                  DrawList& trimmed);

}
