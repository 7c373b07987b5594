/*
 * Loads a picture as RGBA bytes, turns it into a silhouette if asked, and multiplies its colours
 * by their alpha. The silhouette comes first because it is worked out from the plain colours.
 */
#include "engine/backend/sdl/ImageFile.h"

#include <SDL_image.h>

#include <algorithm>

namespace Orvo {

namespace {

// A silhouette keeps a trace of the picture's light and shade, between these two colours.
constexpr Pixel GhostShade{46, 32, 62, 255};
constexpr Pixel GhostLight{112, 94, 130, 255};

// Multiplies by factor / 255 and rounds to the nearest: 201 at 128 is (25728 + 127) / 255 = 101,
// where plain division gives 100.
uint8_t Scale(int channel, int factor)
{
    return static_cast<uint8_t>((channel * factor + 127) / 255);
}

Pixel Ghost(Pixel pixel)
{
    // The weights add up to 256, so white gives exactly 255 and reaches GhostLight, while black
    // stays at GhostShade.
    const int luma = (pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8;
    const auto channel = [luma](int shade, int light) {
        return static_cast<uint8_t>(shade + Scale(light - shade, luma));
    };
    return {channel(GhostShade.r, GhostLight.r), channel(GhostShade.g, GhostLight.g),
            channel(GhostShade.b, GhostLight.b), pixel.a};
}

}

ImageFile ImageFile::Decode(const std::string& file, bool silhouette)
{
    const std::string failure = "cannot load the picture " + file;
    SdlPtr<SDL_Surface> image = Own(IMG_Load(file.c_str()), failure);
    if (image->format->format != SDL_PIXELFORMAT_RGBA32) {
        image = Own(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0), failure);
    }
    const glm::ivec2 size{image->w, image->h};
    const std::span pixels(static_cast<Pixel*>(image->pixels), static_cast<size_t>(size.x) * size.y);
    if (silhouette) {
        std::ranges::transform(pixels, pixels.begin(), Ghost);
    }
    for (Pixel& pixel : pixels) {
        if (pixel.a != 255) {
            pixel = {Scale(pixel.r, pixel.a), Scale(pixel.g, pixel.a), Scale(pixel.b, pixel.a), pixel.a};
        }
    }
    // Moving the pointer leaves the surface's memory in place, so the span is still valid for
    // Measure.
    return {std::move(image), Coverage::Measure(pixels, size)};
}

}
