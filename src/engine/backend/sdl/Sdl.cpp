#include "engine/backend/sdl/Sdl.h"

#include "core/Exception.h"

#include <string>

namespace Orvo {

void ThrowSdlError(std::string_view what)
{
    throw Exception(std::string(what) + ": " + SDL_GetError());
}

SdlSubsystem::SdlSubsystem(Uint32 flag, std::string_view failure) : flag_(flag)
{
    // Signals are the host's business.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(flag) != 0) {
        ThrowSdlError(failure);
    }
}

SdlSubsystem::~SdlSubsystem()
{
    SDL_QuitSubSystem(flag_);
    if (SDL_WasInit(SDL_INIT_VIDEO | SDL_INIT_AUDIO) == 0) {
        SDL_Quit();
    }
}

}
