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

// Keeps one part of SDL initialised.
class SdlSubsystem {
public:
    SdlSubsystem(Uint32 flag, std::string_view failure);
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem();

private:
    Uint32 flag_;
};

}
