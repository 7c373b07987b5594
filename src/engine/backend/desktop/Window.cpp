/*
 * Opens the game's window, fits the Screen's picture into it and turns SDL's events into
 * InputEvents. ConnectToDisplay has to run first, since a window needs SDL's video part.
 * ScaleToFit is the rule that ties the rest together: it gives the window's first size, the size
 * of the picture, and the way back from a mouse position to a point on the Screen. Touches land
 * where the player sees them only while the picture is centred and scaled by that same rule.
 */
#include "engine/backend/desktop/Window.h"

#include "core/Exception.h"
#include "engine/assets/types/Sprite.h"
#include "engine/backend/desktop/MutedStandardError.h"

#include <SDL_image.h>
#include <glm/common.hpp>

#include <algorithm>

namespace Orvo {

namespace {

// Leaves room for the title bar and a margin.
constexpr float MaxShareOfDesktop = 0.9f;
constexpr int MinWindowSide = 120;
constexpr std::string_view NoDisplay = "there is no display to open a window on";

// The largest scale at which the size fits the room with its shape kept. A size of 1000 by 500 in
// a room of 500 by 500 gives min(0.5, 1) = 0.5.
float ScaleToFit(glm::vec2 size, glm::vec2 room)
{
    return std::min(room.x / size.x, room.y / size.y);
}

SdlPtr<SDL_Window> OpenWindow(const std::string& title, glm::vec2 screenSize)
{
    // Without this, the click that brings the window to the front would not reach the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Fingers then arrive as mouse events, which are the pointer events that Translate knows.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL turns the screen saver off when its video part starts.
    SDL_EnableScreenSaver();

    float scale = 1;
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        // The window is shrunk to fit but not enlarged. A Screen of 1080 by 1920 on a desktop of
        // 1920 by 1080 has 972 pixels of height to use, so the scale is 972 / 1920 = 0.506 and the
        // window is 547 by 972. If the desktop's bounds are unknown, the scale stays 1.
        scale = std::min(1.0f, ScaleToFit(screenSize, glm::vec2(desktop.w, desktop.h) * MaxShareOfDesktop));
    }
    const glm::ivec2 size = glm::round(screenSize * scale);
    SdlPtr<SDL_Window> window =
        CreateSdlWindow(title.c_str(), size.x, size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window.get(), MinWindowSide, MinWindowSide);
    return window;
}

}

// The members depend on their order of declaration: the window is sized from screenSize_, and the
// renderer is made on the window and destroyed before it.
Window::Window(const std::string& title, const Screen& screen)
    : screenSize_(screen.width, screen.height),

      window_(OpenWindow(title, screenSize_)),
      renderer_(*window_, true)
{
}

void Window::ConnectToDisplay()
{
    {
        const MutedStandardError muted;
        StartSdl(SDL_INIT_VIDEO, NoDisplay);
    }
    // Without a display SDL falls back on a driver that shows nothing.
    if (!HasDisplay() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // A driver that was asked for by the hint or its environment variable is accepted, even if
        // it shows nothing.
        throw Exception(std::string(NoDisplay));
    }
}

// The video part of SDL must be running, as there is no driver name before that.
bool Window::HasDisplay()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

void Window::SetIcon(const Sprite& icon)
{
    const std::string& file = icon.levels.back().file;
    // SDL makes its own copy of the picture, so the surface can be freed at the end of this
    // statement.
    SDL_SetWindowIcon(window_.get(), Own(IMG_Load(file.c_str()), "cannot load the icon " + file).get());
}

void Window::Hide()
{
    SDL_HideWindow(window_.get());
}

std::vector<InputEvent> Window::PollInput()
{
    std::vector<InputEvent> input;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (const std::optional<InputEvent> translated = Translate(event)) {
            input.push_back(*translated);
        }
    }
    return input;
}

std::optional<InputEvent> Window::Translate(const SDL_Event& event) const
{
    using enum InputEvent::Kind;
    switch (event.type) {
    case SDL_QUIT:
        return InputEvent{Quit};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            return InputEvent{event.type == SDL_MOUSEBUTTONDOWN ? TouchBegin : TouchEnd,
                              ToScreen(event.button.x, event.button.y)};
        }
        break;
    case SDL_MOUSEMOTION:
        // Sent whether or not a button is held, so a TouchMove can come without a TouchBegin.
        return InputEvent{TouchMove, ToScreen(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
        return InputEvent{Wheel, ToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            return InputEvent{FocusGained};
        }
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            return InputEvent{FocusLost};
        }
        break;
    default:
        break;
    }
    return std::nullopt;
}

glm::vec2 Window::ToScreen(int x, int y) const
{
    glm::ivec2 windowSize{0};
    // Mouse positions are in the window's units, which on a dense display differ from the pixels
    // that the renderer counts.
    SDL_GetWindowSize(window_.get(), &windowSize.x, &windowSize.y);
    const glm::vec2 fromCentre = glm::vec2(x, y) + 0.5f - glm::vec2(windowSize) * 0.5f;
    return screenSize_ * 0.5f + fromCentre / ScaleToFit(screenSize_, windowSize);
}

std::optional<glm::ivec2> Window::PictureSize() const
{
    const glm::ivec2 size = glm::round(screenSize_ * ScaleToFit(screenSize_, renderer_.WindowSize()));
    const bool unseen = (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    return unseen || size.x == 0 || size.y == 0 ? std::nullopt : std::optional(size);
}

void Window::Present(const DrawList& list)
{
    renderer_.Draw(list, LevelChoice::Thrifty);
    renderer_.Present();
}

}
