/*
 * Turns failures of SDL's start-up and window creation into exceptions that carry SDL's reason.
 */
#include "engine/backend/sdl/Sdl.h"

#include "core/Exception.h"

#include <string>

namespace Orvo {

void ThrowSdlError(std::string_view what)
{
    throw Exception(std::string(what) + ": " + SDL_GetError());
}

void StartSdl(Uint32 subsystem, std::string_view failure)
{
    // Signals are the host's business.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A part that already runs is left alone, so calling this again is harmless.
    if (SDL_WasInit(subsystem) == 0 && SDL_InitSubSystem(subsystem) != 0) {
        ThrowSdlError(failure);
    }
}

SdlPtr<SDL_Window> CreateSdlWindow(const char* title, int width, int height, Uint32 flags)
{
    // This load has no matching unload, so the driver outlasts the window that is made here.
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        ThrowSdlError("cannot load OpenGL");
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    return Own(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                flags | SDL_WINDOW_OPENGL),
               "cannot open a window");
}

}
