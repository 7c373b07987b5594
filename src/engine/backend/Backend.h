#pragma once

#include "engine/backend/InputEvent.h"
#include "engine/platform/Screen.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvo {

class AudioDevice;
class DataFolder;
class DrawList;
class ReviewManager;

// All that the engine needs of the machine. The host owns it, and only the main thread uses it. While it
// lives, it is also the source of the framework's WallClock.
class Backend {
public:
    virtual ~Backend() = default;

    [[nodiscard]] virtual const Screen& GetScreen() const = 0;

    // Since the backend was made. It never goes back.
    [[nodiscard]] virtual std::chrono::nanoseconds Now() const = 0;
    // Returns when the next frame is due.
    virtual void WaitForFrame(int framesPerSecond) = 0;
    virtual std::vector<InputEvent> PollInput() = 0;

    // The pixels that this frame's picture is to fill, or nothing when no picture is wanted.
    [[nodiscard]] virtual std::optional<glm::ivec2> OutputSize() = 0;
    virtual void Present(const DrawList& list) = 0;

    [[nodiscard]] virtual AudioDevice& Audio() = 0;
    [[nodiscard]] virtual DataFolder& Data() = 0;
    [[nodiscard]] virtual std::unique_ptr<ReviewManager> CreateReviewManager() = 0;

    virtual void KeepScreenAwake() = 0;
    // Tells the player why the game cannot go on.
    virtual void ShowFailure(const std::string& message) = 0;
};

}
