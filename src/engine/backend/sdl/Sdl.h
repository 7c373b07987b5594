#pragma once

#include <SDL.h>

#include <memory>
#include <string_view>

namespace Orvo {

// Throws with what could not be done and SDL's reason.
[[noreturn]] void ThrowSdlError(std::string_view what);

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <typename T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// Takes over what an SDL call has made, or throws if it has made nothing.
template <typename T>
[[nodiscard]] SdlPtr<T> Own(T* object, std::string_view failure)
{
    if (!object) {
        ThrowSdlError(failure);
    }
    return SdlPtr<T>(object);
}

// Starts a part of SDL for the rest of the process. It is never shut down, because the system's drivers leak
// whenever they are unloaded.
void StartSdl(Uint32 subsystem, std::string_view failure);

// A window for an SdlRenderer. The graphics driver stays loaded afterwards, for the same reason.
[[nodiscard]] SdlPtr<SDL_Window> CreateSdlWindow(const char* title, int width, int height, Uint32 flags);

}
