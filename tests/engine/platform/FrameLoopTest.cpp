/*
 * Checks the frame loop: the order of its steps, its clocks, touches, quitting on failure, and how
 * signals and handles treat owners that have gone. A behaviour in the scene writes down the steps
 * it sees, callbacks add theirs to the same list, and the tests run an exact number of frames
 * before they read it. A frame lasts 1/60 s on the scripted clock, so times in the tests can be
 * counted in frames.
 */
#include "core/entity/Root.h"
#include "core/time/WallClock.h"
#include "engine/EngineFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/EngineLogger.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SceneGraph.h"
#include "engine/tween/Tween.h"
#include "support/VirtualWorld.h"

namespace Orvo {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using Kind = InputEvent::Kind;

class Witness final : public Behaviour {
public:
    void Update() override { steps.emplace_back("update"); }
    void LateUpdate() override { steps.emplace_back("late update"); }
    void OnApplicationQuit() override
    {
        // Adds to the stored number instead of setting a flag, so that quitting twice would leave
        // 2.
        Engine::Get().Prefs().SetInt("quits", Engine::Get().Prefs().GetInt("quits") + 1);
    }

    std::vector<std::string> steps;
};

class FrameLoopTest : public EngineFixture {
protected:
    Witness& witness = SceneObject::Create("witness").Add<Witness>();
};

TEST_F(FrameLoopTest, RunsTheStepsOfAFrameInOrder)
{
    const auto note = [&](const char* step) {
        // The step is captured by value, because the parameter is gone by the time the callback
        // runs. The auto... lets one lambda serve callbacks with different arguments.
        return [&, step](auto...) { witness.steps.emplace_back(step); };
    };
    Tweens::Value(witness, 0, 1, 1, note("tween"));
    engine.NextFrame().OnCompleted(note("wait"));
    package->LoadAsync<AudioClip>("none", witness, note("load"));
    engine.focusChanged.Add(witness, note("focus"));
    backend.Inject({Kind::FocusLost});
    backend.Inject({Kind::FocusLost});
    RunFrames(1);
    // This is not the order in which the callbacks were registered. Losing the focus twice is
    // reported once, and the asset that does not exist still calls back.
    EXPECT_THAT(witness.steps, ElementsAre("focus", "load", "wait", "update", "tween", "late update"));
}

TEST_F(FrameLoopTest, DelayFollowsTheTimeScaleAndTheClocksDoNot)
{
    const DateTime start = WallClock::UtcNow();
    engine.timeScale = 0.5f;
    const OrvoTask<> delay = engine.Delay(2000);
    backend.AdvanceClock(1s);
    // At half speed, 2000 ms take 4 s of real time: 1 s from the advanced clock and 3 s from 180
    // frames. One frame is still to come here.
    RunFrames(179);
    EXPECT_FALSE(delay.IsCompleted());
    RunFrames(1);
    EXPECT_TRUE(delay.IsCompleted());
    EXPECT_EQ(engine.RealTimeSinceStartup(), 4);
    EXPECT_EQ(WallClock::UtcNow().MillisecondsSince(start), 4000);
}

TEST_F(FrameLoopTest, ATouchBeginsOnlyOnTheScreenAndEndsWithTheFocus)
{
    const auto isDownAfter = [&](InputEvent event) {
        backend.Inject(event);
        RunFrames(1);
        return engine.IsPointerDown();
    };
    EXPECT_FALSE(isDownAfter({Kind::TouchBegin, {-5, 100}}));
    EXPECT_TRUE(isDownAfter({Kind::TouchBegin, {5, 100}}));
    EXPECT_FALSE(isDownAfter({Kind::FocusLost}));
}

TEST_F(FrameLoopTest, DrawingAddsNothingToTheScene)
{
    std::ignore = Draw();
    EXPECT_EQ(engine.Scenes().ObjectCount(), 1);
}

TEST_F(FrameLoopTest, FailureQuitsOnceSavesAndDropsTheWaits)
{
    bool resumed = false;
    engine.Delay(100).OnCompleted([&] { resumed = true; });
    engine.NextFrame().OnCompleted([&] { engine.Fail("no tables"); });

    EXPECT_NE(engine.Run(), 0);
    // The delay of 100 ms is 6 frames, so it would end within these ten if the engine still served
    // its waits.
    RunFrames(10);
    engine.Quit();
    // The failure comes before Update, yet that frame runs to its end, and the ten later ones add
    // no steps.
    EXPECT_THAT(witness.steps, ElementsAre("update", "late update"));
    EXPECT_FALSE(resumed);
    EXPECT_EQ(Preferences(backend.Data()).GetInt("quits"), 1);
    EXPECT_THAT(console.TakeErrors(), ElementsAre("no tables"));
}

TEST_F(FrameLoopTest, CountsErrorsBeforeDuringAndAfterTheWorld)
{
    Log::Error("before");
    VirtualWorld::Open(std::make_shared<EngineLogger>());
    Log::Error("during");
    Log::Warning("only a warning");
    World::Close();
    Log::Error("after");
    EXPECT_EQ(engine.GetConsole().ErrorCount(), 3);
    EXPECT_THAT(console.TakeErrors(),
                ElementsAre(StartsWith("before"), StartsWith("during"), StartsWith("after")));
}

TEST_F(FrameLoopTest, ASignalSkipsListenersThatHaveGoneAndSurvivesAFault)
{
    VirtualWorld::Open(std::make_shared<EngineLogger>());
    Signal<> signal;
    Signal<>::Id removed = 0;
    signal.Add(witness, [&] {
        // By the time of Emit this holds the id of the next listener, which is thus removed while
        // the signal is going through its listeners.
        signal.Remove(removed);
        throw Exception("faulty listener");
    });
    removed = signal.Add(witness, [&] { witness.steps.emplace_back("removed"); });
    signal.Add(*Root::Instance->Scene, [&] { witness.steps.emplace_back("entity"); });
    signal.Add(witness, [&] { witness.steps.emplace_back("object"); });

    signal.Emit();
    // Keeps the scene referenced after the world closes, so the second Emit meets an owner that is
    // disposed but not yet let go.
    const Ref<Scene> disposed = Root::Instance->Scene;
    World::Close();
    signal.Emit();
    EXPECT_THAT(witness.steps, ElementsAre("entity", "object", "object"));
    // One error for each Emit: a listener that throws keeps its place.
    EXPECT_THAT(console.TakeErrors(), SizeIs(2));
}

TEST_F(FrameLoopTest, AHandleWorksUntilTheEndOfTheFrameThatDestroysItsObject)
{
    const Handle<SceneObject> handle = witness.Owner();
    handle->Destroy();
    // The handle tests false right after Destroy, although it can still be followed until the
    // frame ends. Code that checks it first therefore skips an object that is about to go.
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle->name, "witness");
    RunFrames(1);
    EXPECT_THAT([&] { std::ignore = *handle; },
                ThrowsMessage<Exception>(HasSubstr("destroyed Orvo::SceneObject")));
}

}
}
