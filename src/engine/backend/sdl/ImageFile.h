#pragma once

#include "engine/backend/sdl/Sdl.h"

#include <string>

namespace Orvo {

// A picture file's pixels, laid out as Pixel is. Throws with the file and the cause. Any thread may call it.
[[nodiscard]] SdlPtr<SDL_Surface> DecodeImage(const std::string& file, bool silhouette);

}
