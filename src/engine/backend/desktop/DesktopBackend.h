#pragma once

#include "core/Ref.h"
#include "engine/backend/Backend.h"
#include "engine/backend/DataFolder.h"

#include <filesystem>

namespace Orvo {

class Window;
struct Sprite;

// The backend that a player meets: a window, the speakers and real time. SIGHUP, SIGINT and SIGTERM ask to
// quit, as closing the window does.
class DesktopBackend final : public Backend {
public:
    // Throws when the data folder cannot be opened or is in use, and when there is no display.
    DesktopBackend(std::string title, const Screen& screen, const std::filesystem::path& dataFolder);
    ~DesktopBackend() override;

    [[nodiscard]] const Screen& GetScreen() const override { return screen_; }
    [[nodiscard]] std::chrono::nanoseconds Now() const override;
    void WaitForFrame(int framesPerSecond) override;
    std::vector<InputEvent> PollInput() override;
    [[nodiscard]] std::optional<glm::ivec2> OutputSize() override;
    void Present(const DrawList& list) override;
    [[nodiscard]] AudioDevice& Audio() override { return *speakers_; }
    [[nodiscard]] DataFolder& Data() override { return data_; }
    [[nodiscard]] std::unique_ptr<ReviewManager> CreateReviewManager() override;
    void KeepScreenAwake() override;
    // In a message box, which closes by itself after a while or on a signal.
    void ShowFailure(const std::string& message) override;

    // For the window, which opens with the first picture.
    Ref<const Sprite> icon;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point frameDue_ = start_;
    std::string title_;
    Screen screen_;
    DataFolder data_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<AudioDevice> speakers_;
};

}
