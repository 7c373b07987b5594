/*
 * Runs the game loop: Run repeats RunFrame until a quit is requested, then Quit winds the game
 * down and a recorded failure is shown. The services live together in State, and the accessors
 * hand out references into it, so those last no longer than the engine. Input passes through
 * Dispatch, where pointerDown decides which touches reach the stage. A quit event or Fail only
 * sets a flag that Run reads between frames, so the frame under way still runs to its end.
 */
#include "engine/Engine.h"

#include "core/log/LogWriter.h"
#include "engine/animation/PlaybackRunner.h"
#include "engine/assets/PackageManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/backend/Backend.h"
#include "engine/draw/DrawList.h"
#include "engine/platform/EngineLogger.h"
#include "engine/platform/FrameWaits.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/ReviewManager.h"
#include "engine/scene/SceneGraph.h"
#include "engine/text/FontRegistry.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Stage.h"

#include <cstdlib>
#include <optional>

namespace Orvo {

namespace {

Engine* current = nullptr;

// Makes an engine the process's one, from before its services are made until after they are gone.
class Registration {
public:
    explicit Registration(Engine& engine)
    {
        // Checked before anything is changed, so that a second engine fails without disturbing the
        // first. The destructor does not run after this throw, and current keeps pointing to the
        // first engine.
        if (current) {
            throw InvalidOperationException("there is an engine already");
        }
        current = &engine;
        Console::Get().ResetErrorCount();
        LogWriter::SetFallback(std::make_shared<EngineLogger>());
    }

    ~Registration()
    {
        // Done while current is still set, so that Engine::Get does not throw in a destructor that
        // runs here. The services themselves are already gone by then.
        EngineObject::ReleaseRetired();
        LogWriter::SetFallback(nullptr);
        current = nullptr;
    }
};

}

struct Engine::State {
    State(Engine& engine, Backend& backend, const std::filesystem::path& contentFolder)
        : registration(engine),
          backend(backend),
          packages(contentFolder),
          preferences(backend.Data()),
          audio(backend.Audio()),
          stage(backend.GetScreen()),
          frameStart(backend.Now())
    {
    }

    // Must stay the first member, because members are built in this order and destroyed in
    // reverse. Engine::Get thus works in the services' constructors, but the accessors do not yet:
    // state_ is filled only once the whole State exists.
    Registration registration;
    Backend& backend;
    PackageManager packages;
    Preferences preferences;
    AudioMixer audio;
    FontRegistry fonts;
    TweenRunner tweens;
    PlaybackRunner playbacks;
    SceneGraph scenes;
    Stage stage;
    FrameWaits waits;
    DrawList drawList;

    // RunFrame measures a frame's length from here. It is first set when the engine is made, so
    // the first frame also covers the time between that and its own start.
    std::chrono::nanoseconds frameStart;
    int64_t frameNumber = 0;
    bool pointerDown = false;
    bool focused = true;
    bool quitRequested = false;
    bool quitting = false;
    std::optional<std::string> failure;
};

Engine::Engine(Backend& backend, const std::filesystem::path& contentFolder)
    : state_(std::make_unique<State>(*this, backend, contentFolder))
{
}

Engine::~Engine()
{
    // Has to come before state_ is destroyed, because the behaviours that are told of the quit may
    // still use the services.
    Quit();
    EngineObject::ReleaseRetired();
}

Engine& Engine::Get()
{
    if (!current) {
        throw InvalidOperationException("there is no engine");
    }
    return *current;
}

int Engine::Run()
{
    while (!IsQuitRequested()) {
        RunFrame();
    }
    Quit();
    // Shown only after Quit, when the preferences are already flushed.
    if (state_->failure) {
        state_->backend.ShowFailure(*state_->failure);
    }
    return ExitStatus();
}

void Engine::RunFrame()
{
    State& state = *state_;
    // Tests quitting rather than quitRequested: a frame in which a quit is merely requested is
    // still completed.
    if (state.quitting) {
        return;
    }
    state.backend.WaitForFrame(targetFrameRate);
    const std::chrono::nanoseconds now = state.backend.Now();
    // The exchange stores this frame's start and gives the previous one. With 16 ms between them
    // and a timeScale of 0.5, realTime is 0.016 s and gameTime 0.008 s.
    const std::chrono::duration<double> realTime = now - std::exchange(state.frameStart, now);
    const std::chrono::duration<double> gameTime = realTime * timeScale;
    const auto seconds = static_cast<float>(gameTime.count());

    ++state.frameNumber;
    state.waits.BeginFrame(std::chrono::round<std::chrono::nanoseconds>(gameTime));
    state.packages.BeginFrame();
    // Takes real time, so a timeScale of 0 does not hold up the audio.
    state.audio.Advance(realTime.count());

    for (const InputEvent& event : state.backend.PollInput()) {
        // Guarded one by one, so that a handler that throws loses its own event but not those
        // after it.
        Log::Guard([&] { Dispatch(event); });
    }
    state.packages.FinishLoads();
    state.waits.EndDueWaits();
    Log::Guard([&] { state.scenes.Update(); });
    Log::Guard([&] { state.tweens.Update(seconds); });
    // Needs no guard here, since the runner guards each step itself.
    state.playbacks.Update(seconds);
    Log::Guard([&] { state.scenes.LateUpdate(); });
    state.audio.Flush();
    // Comes after the last update step, when no game code called from this frame is left on the
    // stack.
    EngineObject::ReleaseRetired();

    // Without an output size nothing is drawn, yet the game has been updated as usual.
    if (const std::optional<glm::ivec2> outputSize = state.backend.OutputSize()) {
        Log::Guard([&] { state.backend.Present(BuildDrawList(*outputSize)); });
    }
}

void Engine::Dispatch(const InputEvent& event)
{
    State& state = *state_;
    const Screen& screen = GetScreen();
    switch (event.kind) {
    case InputEvent::Kind::TouchBegin:
        // The bars beside the picture are not part of the screen.
        if (Rect{{0, 0}, {screen.width, screen.height}}.Contains(event.point)) {
            // A touch that begins while another is down replaces it. The stage hears of the
            // cancelled one first.
            CancelTouch();
            state.pointerDown = true;
            state.stage.TouchBegin(event.point);
        }
        break;
    case InputEvent::Kind::TouchMove:
        // A press on the bars never sets pointerDown, so the moves and the end that follow it are
        // dropped too.
        if (state.pointerDown) {
            state.stage.TouchMove(event.point);
        }
        break;
    case InputEvent::Kind::TouchEnd:
        // The flag is cleared before the stage is called, so IsPointerDown is already false in its
        // handlers, and stays so if one throws.
        if (std::exchange(state.pointerDown, false)) {
            state.stage.TouchEnd(event.point);
        }
        break;
    case InputEvent::Kind::Wheel:
        state.stage.Wheel(event.point, event.notches);
        break;
    case InputEvent::Kind::FocusGained:
        // Listeners hear of changes only. The engine starts out focused, so a FocusGained as the
        // first event emits nothing.
        if (!std::exchange(state.focused, true)) {
            focusChanged.Emit(true);
        }
        break;
    case InputEvent::Kind::FocusLost:
        // Comes before the signal, so that listeners find no pointer down.
        CancelTouch();
        if (std::exchange(state.focused, false)) {
            focusChanged.Emit(false);
        }
        break;
    case InputEvent::Kind::Quit:
        state.quitRequested = true;
        break;
    }
}

void Engine::CancelTouch()
{
    if (std::exchange(state_->pointerDown, false)) {
        state_->stage.TouchCancel();
    }
}

const DrawList& Engine::BuildDrawList(glm::ivec2 outputSize)
{
    State& state = *state_;
    // Each axis has its own factor: a screen of 1000 by 500 on an output of 2000 by 1500 pixels
    // gives 2 and 3.
    const glm::vec2 scale = glm::vec2(outputSize) / glm::vec2(GetScreen().width, GetScreen().height);
    const DrawContext screen{.transform = {{scale.x, 0}, {0, scale.y}}, .clip = {{0, 0}, outputSize}};
    // There is one list, used again by each call, so a reference from an earlier call now shows
    // the new picture.
    state.drawList.Reset(outputSize);
    state.scenes.Draw(state.drawList, screen);
    if (state.stage.IsSeenThrough(state.scenes.MainCamera())) {
        state.stage.Draw(state.drawList, screen);
    }
    return state.drawList;
}

void Engine::Quit()
{
    State& state = *state_;
    // Set before the behaviours are told, so that one which calls Quit in turn returns here. It
    // also makes the destructor's call do nothing after Run.
    if (std::exchange(state.quitting, true)) {
        return;
    }
    state.quitRequested = true;
    // Guarded, so that an exception cannot keep the waits from closing or the preferences from
    // being flushed.
    Log::Guard([&] { state.scenes.Quit(); });
    state.waits.Close();
    // Comes last, to include what the behaviours changed while quitting.
    state.preferences.Flush();
}

void Engine::Fail(std::string message)
{
    Console::Get().Error(message);
    state_->quitRequested = true;
    // The first failure is the one shown to the player; later ones only reach the console.
    if (!state_->failure) {
        state_->failure = std::move(message);
    }
}

OrvoTask<> Engine::NextFrame()
{
    return Delay(0);
}

OrvoTask<> Engine::Delay(int64_t gameMilliseconds)
{
    return state_->waits.Add(std::chrono::milliseconds(gameMilliseconds));
}

double Engine::RealTimeSinceStartup() const
{
    // Reads the clock at each call, so two calls within one frame can differ.
    return std::chrono::duration<double>(state_->backend.Now()).count();
}

const std::string& Engine::Version() const
{
    static const std::string version = ORVO_VERSION;
    return version;
}

bool Engine::IsQuitRequested() const
{
    return state_->quitRequested;
}

bool Engine::IsQuitting() const
{
    return state_->quitting;
}

int Engine::ExitStatus() const
{
    // Depends on Fail alone: a quit that the player asks for counts as success.
    return state_->failure ? EXIT_FAILURE : EXIT_SUCCESS;
}

int64_t Engine::FrameNumber() const
{
    return state_->frameNumber;
}

bool Engine::IsPointerDown() const
{
    return state_->pointerDown;
}

Backend& Engine::GetBackend()
{
    return state_->backend;
}

SceneGraph& Engine::Scenes()
{
    return state_->scenes;
}

TweenRunner& Engine::Tweens()
{
    return state_->tweens;
}

PlaybackRunner& Engine::Playbacks()
{
    return state_->playbacks;
}

Stage& Engine::Ui()
{
    return state_->stage;
}

PackageManager& Engine::Packages()
{
    return state_->packages;
}

FontRegistry& Engine::Fonts()
{
    return state_->fonts;
}

AudioMixer& Engine::Audio()
{
    return state_->audio;
}

Preferences& Engine::Prefs()
{
    return state_->preferences;
}

Console& Engine::GetConsole()
{
    return Console::Get();
}

const Screen& Engine::GetScreen() const
{
    return state_->backend.GetScreen();
}

std::unique_ptr<ReviewManager> Engine::CreateReviewManager()
{
    return state_->backend.CreateReviewManager();
}

void Engine::KeepScreenAwake()
{
    state_->backend.KeepScreenAwake();
}

}
