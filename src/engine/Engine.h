#pragma once

#include "core/async/OrvoTask.h"
#include "engine/base/Signal.h"
#include "engine/platform/Screen.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Orvo {

class AudioMixer;
class Backend;
class Console;
class DrawList;
class FontRegistry;
class PackageManager;
class PlaybackRunner;
class Preferences;
class ReviewManager;
class SceneGraph;
class Stage;
class TweenRunner;
struct InputEvent;

// The frame loop and the services that it drives. The host owns it; there is one at a time, on the main
// thread. A frame is: input and focus, finished loads, update, tweens and animations, late update, deferred
// destruction, draw.
class Engine {
public:
    // The backend must outlive the engine. Throws when the content or the saved data cannot be opened.
    Engine(Backend& backend, const std::filesystem::path& contentFolder);
    // Quits first, if that has not happened yet.
    ~Engine();

    // Throws when there is none.
    [[nodiscard]] static Engine& Get();

    // Runs frames until the application is asked to quit, quits, and gives the exit status.
    int Run();
    void RunFrame();
    [[nodiscard]] bool IsQuitRequested() const;
    // Tells the behaviours, ends the waits and flushes the preferences. Later calls and frames do nothing.
    void Quit();
    [[nodiscard]] int ExitStatus() const;

    // The picture of this moment on an output of that many pixels. Valid until the game runs on.
    const DrawList& BuildDrawList(glm::ivec2 outputSize);

    [[nodiscard]] Backend& GetBackend();
    [[nodiscard]] SceneGraph& Scenes();
    [[nodiscard]] TweenRunner& Tweens();
    [[nodiscard]] PlaybackRunner& Playbacks();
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
    // Of the frame that is running, or between frames of the last one. The first frame is 1.
    [[nodiscard]] int64_t FrameNumber() const;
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

private:
    struct State;

    void Dispatch(const InputEvent& event);
    void CancelTouch();

    std::unique_ptr<State> state_;
};

}
