/*
 * Draws a DrawList with SDL's renderer. Draw readies the textures, passes the list through
 * TrimOverdraw into trimmed_, centres the picture and sends it batch by batch as triangles.
 * Present then shows the result, or ReadPixels copies it out, which has to happen before Present
 * because SDL does not keep the picture after that. Colours are taken as already multiplied by
 * their alpha.
 */
#include "engine/backend/sdl/SdlRenderer.h"

#include "engine/draw/Overdraw.h"

#include <malloc.h>

namespace Orvo {

namespace {

// Draw passes its vertices to SDL by a cast, so both types must have the same layout.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex) &&
              offsetof(DrawVertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(DrawVertex, uv) == offsetof(SDL_Vertex, tex_coord));

// The result is source + target * (1 - source alpha), for colour and alpha alike. Half transparent
// red is stored as (128, 0, 0, 128), and over white it gives 128 + 127 = 255 in red and 127 in
// green and blue.
SDL_BlendMode PremultipliedBlending()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Mesa's CPU renderer takes a block of the heap for each batch and frees them all after the frame. Left to
// itself, the allocator would hand those megabytes to the system and fault them in again each time, which can
// cost more than the drawing. With one arena, what the decoding threads free serves everybody.
void KeepFreedHeap()
{
    // Free memory at the heap's end is kept up to 64 MiB, and blocks below 16 MiB come from the
    // heap instead of a mapping of their own.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    mallopt(M_ARENA_MAX, 1);
}

SdlPtr<SDL_Renderer> CreateRenderer(SDL_Window& window, bool waitForDisplay)
{
    KeepFreedHeap();
    // Naming a driver would otherwise switch batching off.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0);
    SdlPtr<SDL_Renderer> renderer = Own(SDL_CreateRenderer(&window, -1, flags), "cannot draw with OpenGL");
    // Also a test: SDL refuses a blend mode that the renderer lacks, so the failure shows here and
    // not in the middle of a frame.
    if (SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlending()) != 0) {
        ThrowSdlError("this renderer cannot blend premultiplied colours");
    }
    return renderer;
}

}

SdlRenderer::SdlRenderer(SDL_Window& window, bool waitForDisplay)
    : renderer_(CreateRenderer(window, waitForDisplay)), textures_(*renderer_)
{
}

glm::ivec2 SdlRenderer::WindowSize() const
{
    glm::ivec2 size{0};
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    return size;
}

void SdlRenderer::Draw(const DrawList& list, LevelChoice choice)
{
    SDL_Renderer* renderer = renderer_.get();
    // The trimming asks the cache for coverage and the loop below asks it for textures, so it is
    // prepared before both.
    textures_.Prepare(list, choice);
    TrimOverdraw(list, std::bind_front(&TextureCache::CoverageOf, &textures_), trimmed_);

    // Half of what is left over goes to each side. A picture of 600 by 1080 in an output of 1920
    // by 1080 gets a margin of (660, 0).
    const glm::ivec2 margin = (WindowSize() - list.OutputSize()) / 2;
    const SDL_Rect viewport{margin.x, margin.y, list.OutputSize().x, list.OutputSize().y};
    SDL_RenderSetViewport(renderer, &viewport);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    // Clearing ignores the viewport, so the margins turn black too.
    SDL_RenderClear(renderer);

    for (const DrawBatch& batch : trimmed_.Batches()) {
        SDL_Texture* texture = textures_.TextureOf(batch.paint);
        const SDL_BlendMode blending = batch.paint.opaque ? SDL_BLENDMODE_NONE : PremultipliedBlending();
        if (texture) {
            SDL_SetTextureBlendMode(texture, blending);
        } else if (batch.paint.sprite) {
            // A sprite without a texture is left out, as its triangles would otherwise show as
            // plain colour.
            continue;
        } else {
            // Triangles without a texture take the renderer's own blend mode.
            SDL_SetRenderDrawBlendMode(renderer, blending);
        }
        // There are no indices, so every three vertices in a row make a triangle.
        if (SDL_RenderGeometry(renderer, texture,
                               reinterpret_cast<const SDL_Vertex*>(&trimmed_.Vertices()[batch.first]),
                               static_cast<int>(batch.count), nullptr, 0) != 0) {
            ThrowSdlError("cannot draw a batch of triangles");
        }
    }
}

void SdlRenderer::Present()
{
    SDL_RenderPresent(renderer_.get());
}

std::vector<Pixel> SdlRenderer::ReadPixels(glm::ivec2 size)
{
    std::vector<Pixel> pixels(static_cast<size_t>(size.x) * size.y);
    const SDL_Rect area{0, 0, size.x, size.y};
    if (SDL_RenderReadPixels(renderer_.get(), &area, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             size.x * static_cast<int>(sizeof(Pixel))) != 0) {
        ThrowSdlError("cannot read the picture back");
    }
    return pixels;
}

}
