#pragma once

#include "engine/backend/sdl/TextureCache.h"

namespace Orvo {

// Draws draw lists into a window, which must outlive it.
class SdlRenderer {
public:
    SdlRenderer(SDL_Window& window, bool waitForDisplay);

    // In pixels, which on a dense screen are more than the window's own units.
    [[nodiscard]] glm::ivec2 WindowSize() const;

    // In the middle of the window, with black bars round it.
    void Draw(const DrawList& list, LevelChoice choice);
    void Present();

    // The top left of what was drawn, row by row. Waits until the drawing is finished.
    [[nodiscard]] std::vector<Pixel> ReadPixels(glm::ivec2 size);

private:
    SdlPtr<SDL_Renderer> renderer_;
    TextureCache textures_;
    DrawList trimmed_;
};

}
