#pragma once

#include "engine/backend/sdl/Sdl.h"
#include "engine/draw/Coverage.h"

#include <string>

namespace Orvo {

// A decoded picture.
struct ImageFile {
    // Throws with the file and the cause. Any thread may call it.
    [[nodiscard]] static ImageFile Decode(const std::string& file, bool silhouette);

    // Laid out as Pixel is.
    SdlPtr<SDL_Surface> surface;
    Coverage coverage;
};

}
