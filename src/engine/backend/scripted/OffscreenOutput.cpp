#include "engine/backend/scripted/OffscreenOutput.h"

#include <SDL_image.h>

namespace Orvo {

namespace {

SdlSubsystem StartOffscreenVideo()
{
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengles2", SDL_HINT_OVERRIDE);
    return {SDL_INIT_VIDEO, "cannot draw off screen"};
}

}

OffscreenOutput::OffscreenOutput(glm::ivec2 size)
    : size_(size),
      video_(StartOffscreenVideo()),
      window_(Own(SDL_CreateWindow("", 0, 0, size.x, size.y, 0), "cannot create an off-screen window")),
      renderer_(*window_, false)
{
}

void OffscreenOutput::Render(const DrawList& list)
{
    renderer_.Draw(list, LevelChoice::Thrifty);
    // Reading a pixel is the only way to wait for the driver.
    std::ignore = renderer_.ReadPixels({1, 1});
}

std::vector<Pixel> OffscreenOutput::ReadPixels(const DrawList& list)
{
    renderer_.Draw(list, LevelChoice::Exact);
    return renderer_.ReadPixels(size_);
}

void OffscreenOutput::SavePng(const DrawList& list, const std::filesystem::path& file)
{
    std::vector<Pixel> pixels = ReadPixels(list);
    const std::string failure = "cannot write " + file.string();
    const SdlPtr<SDL_Surface> picture = Own(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size_.x, size_.y, 32,
                                           size_.x * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        failure);
    if (IMG_SavePNG(picture.get(), file.c_str()) != 0) {
        ThrowSdlError(failure);
    }
}

}
