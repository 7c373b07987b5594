#pragma once

#include "engine/backend/InputEvent.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/platform/Screen.h"

#include <optional>
#include <string>
#include <vector>

namespace Orvo {

// The desktop window. It shows the Screen as large as fits, and turns the mouse and fingers into touches on
// it. Owned by the DesktopBackend.
class Window {
public:
    // Comes before any window. Throws when there is no display.
    static void ConnectToDisplay();

    Window(const std::string& title, const Screen& screen);

    // False when the window is one of a video driver that shows nothing.
    [[nodiscard]] static bool HasDisplay();

    void SetIcon(const Sprite& icon);
    void Hide();

    [[nodiscard]] std::vector<InputEvent> PollInput();

    // The pixels that the Screen takes up, or nothing while the window cannot be seen.
    [[nodiscard]] std::optional<glm::ivec2> PictureSize() const;
    void Present(const DrawList& list);

private:
    [[nodiscard]] std::optional<InputEvent> Translate(const SDL_Event& event) const;
    [[nodiscard]] glm::vec2 ToScreen(int x, int y) const;

    glm::vec2 screenSize_;
    SdlPtr<SDL_Window> window_;
    SdlRenderer renderer_;
};

}
