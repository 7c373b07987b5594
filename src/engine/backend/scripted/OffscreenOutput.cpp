/*
 * Draws a DrawList in a window of SDL's offscreen driver, and can copy the picture out or write it
 * as a PNG. SavePng builds on ReadPixels, which reads back an area of the size given at
 * construction, so the list should have that same output size.
 */
#include "engine/backend/scripted/OffscreenOutput.h"

#include <SDL_image.h>

namespace Orvo {

namespace {

SdlPtr<SDL_Window> OpenOffscreenWindow(glm::ivec2 size)
{
    // These hints outrank the environment's settings. The video driver is chosen in StartSdl, so
    // its hint has to be set before that.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengles2", SDL_HINT_OVERRIDE);
    StartSdl(SDL_INIT_VIDEO, "cannot draw off screen");
    // The attributes need the video part running, and have to be set before CreateSdlWindow loads
    // OpenGL and makes the window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    return CreateSdlWindow("", size.x, size.y, 0);
}

}

OffscreenOutput::OffscreenOutput(glm::ivec2 size)
    : size_(size), window_(OpenOffscreenWindow(size)), renderer_(*window_, false)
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
    // The surface below borrows this memory instead of copying it, so the pixels must outlive it.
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
