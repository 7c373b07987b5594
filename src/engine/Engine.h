#pragma once

#include "core/async/OrvoTask.h"
#include "engine/base/Signal.h"
#include "engine/platform/Screen.h"

#include <memory>
#include <string>

namespace Orvo {

class AudioMixer;
class Console;
class FontRegistry;
class PackageManager;
class Preferences;
class ReviewManager;
class SceneGraph;
class Stage;

// The frame loop and the services that it drives. The host owns it; there is one at a time, on the main
// thread. A frame is: input and focus, finished loads, update, tweens and animations, late update, deferred
// destruction, draw.
class Engine {
public:
    // Throws when there is none.
    [[nodiscard]] static Engine& Get();

    [[nodiscard]] SceneGraph& Scenes();
    [[nodiscard]] Stage& Ui();
    [[nodiscard]] PackageManager& Packages();
    [[nodiscard]] FontRegistry& Fonts();
    [[nodiscard]] AudioMixer& Audio();
    [[nodiscard]] Preferences& Prefs();
    [[nodiscard]] Console& GetConsole();
    [[nodiscard]] const Screen& GetScreen() const;
    [[nodiscard]] const std::string& Version() const;
    [[nodiscard]] std::unique_ptr<ReviewManager> CreateReviewManager();

    // Seconds, untouched by the time scale.
    [[nodiscard]] double RealTimeSinceStartup() const;
    [[nodiscard]] bool IsPointerDown() const;

    // Waits that need no World. They end in a frame's update, or quietly at quit.
    OrvoTask<> NextFrame();
    OrvoTask<> Delay(int64_t gameMilliseconds);

    void KeepScreenAwake();

    // True from the moment the behaviours are told that the application quits.
    [[nodiscard]] bool IsQuitting() const;

    // Reports on the console and to the player, then quits with a non-zero status after this frame.
    void Fail(std::string message);

    int targetFrameRate = 60;
    float timeScale = 1;
    Signal<bool> focusChanged;
};

}
