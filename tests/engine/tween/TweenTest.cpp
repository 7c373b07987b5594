/*
 * Checks easing curves and keyframes as plain functions, then tweens and sequences as they run on
 * scene objects. A tween is made through Tweens, which ties it to a target, and moves on as frames
 * run at sixty to the second. The tests count frames to hit exact ends, and advance the clock by
 * hand to fake a stall. An empty runner at the end shows that finished and killed tweens are let
 * go.
 */
#include "engine/tween/Tween.h"

#include "core/Exception.h"
#include "engine/EngineFixture.h"
#include "engine/animation/Keyframes.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenRunner.h"
#include "support/IsNear.h"

namespace Orvo {
namespace {

using testing::ElementsAre;
using TweenTest = EngineFixture;

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump)
{
    using enum Ease;
    constexpr int Steps = 1000;
    // The back curves leave the range from 0 to 1 on their way, hence the negative value for
    // InBack.
    const std::pair<Ease, float> atQuarter[] = {{Linear, 0.25f},     {InQuad, 0.0625f},   {OutQuad, 0.4375f},
                                                {InOutQuad, 0.125f}, {InOutSine, 0.146f}, {InBack, -0.064f},
                                                {OutBack, 0.817f},   {OutBounce, 0.473f}};
    for (const auto& [ease, value] : atQuarter) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(Evaluate(ease, 0.25f), value, 1e-3);
        float last = 0;
        for (int step = 0; step <= Steps; ++step) {
            const float progress = Evaluate(ease, static_cast<float>(step) / Steps);
            // A thousandth of the time may move the value by at most 0.01. As last starts at 0,
            // the first step also checks the start of the curve.
            ASSERT_NEAR(progress, last, 0.01) << step;
            last = progress;
        }
        EXPECT_EQ(last, 1);
    }
}

TEST(KeyframesTest, EasesTheWayToEachKeyAndHoldsTheEnds)
{
    const auto keys = Keyframes::Read(
        JsonNode::Parse(R"([[1, 2], [2, [4, 6], "inQuad"], [2, 0], [3, 8, "step"]])", "keys"));
    EXPECT_EQ(keys.Duration(), 3);
    // An ease belongs to the key it leads to: at 1.5 inQuad gives 0.25, so 2 + 0.25 * 2 = 2.5 and
    // 2 + 0.25 * 4 = 3. Of two keys at the same time the later one wins, and "step" holds the 0
    // until time 3.
    const std::pair<float, glm::vec2> samples[] = {
        {0, {2, 2}}, {1.5f, {2.5f, 3}}, {2, {0, 0}}, {2.9f, {0, 0}}, {9, {8, 8}}};
    for (const auto& [time, value] : samples) {
        EXPECT_THAT(glm::vec2(keys.Sample(time)), IsNear(value)) << time;
    }
}

TEST_F(TweenTest, ReadsItsStartWhenItBeginsAndEndsExactlyOnTime)
{
    SceneObject& card = SceneObject::Create("card");
    int completions = 0;
    double cash = 0;
    Tweens::LocalMove(card, {4, 0.1f, 0}, 0.8f).OnComplete([&] { ++completions; });
    Tweens::LocalRotate(card, {0, 0, 10}, 0.8f).SetEase(Ease::Linear);
    // The end fits a double but not a float, which would round it up by one.
    Tweens::Value(card, 0.3, 2147483647, 0.8f, [&](double value) { cash = value; });
    // Set after the tweens were made, so these must be the starting values they read.
    card.localPosition.x = -4;
    card.SetLocalRotation({0, 0, 330});

    RunFrames(24);
    // Halfway through 48 frames the default ease has gone three quarters: -4 + 8 * 0.75 = 2. The
    // rotation takes the short way, from -30 to 10, and so stands at -10.
    EXPECT_NEAR(card.localPosition.x, 2, 1e-4);
    EXPECT_NEAR(card.LocalRotation().z, -10, 1e-3);
    RunFrames(23);
    EXPECT_EQ(completions, 0);
    RunFrames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(card.localPosition, glm::vec3(4, 0.1f, 0));
    EXPECT_EQ(cash, 2147483647);
    EXPECT_EQ(engine.Tweens().Count(), 0);
}

TEST_F(TweenTest, DoesNotUseUpTheFrameInWhichItStarts)
{
    SceneObject& card = SceneObject::Create("card");
    const auto startNextFrame = [](SceneObject& object) -> OrvoTask<> {
        co_await Engine::Get().NextFrame();
        Tweens::LocalMoveX(object, 60, 1).SetEase(Ease::Linear);
    };
    startNextFrame(card).Coroutine();
    // Makes the frame in which the tween starts five seconds long. Counting it would finish the
    // tween of one second at once.
    backend.AdvanceClock(std::chrono::seconds(5));
    RunFrames(1);
    EXPECT_EQ(card.localPosition.x, 0);
    RunFrames(1);
    EXPECT_NEAR(card.localPosition.x, 1, 1e-4);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderFrameByFrameAndAcrossAStall)
{
    for (const bool stall : {false, true}) {
        SCOPED_TRACE(stall);
        SceneObject& token = SceneObject::Create("token");
        std::vector<float> seen;
        const auto look = [&] { seen.push_back(token.localPosition.x); };
        Tweens::NewSequence(token)
            .Append(Tweens::LocalMoveX(token, 1, 0.5f))
            .Join(Tweens::LocalRotate(token, {0, 0, 90}, 0.1f))
            .AppendCallback(look)
            .Append(Tweens::LocalMoveX(token, 3, 0.5f).SetEase(Ease::Linear))
            .OnComplete(look);
        if (stall) {
            // One long frame now covers the whole sequence. The callback must still see 1, before
            // the second move carries the token to 3.
            backend.AdvanceClock(std::chrono::seconds(5));
        } else {
            RunFrames(6);
            EXPECT_EQ(token.LocalRotation().z, 90);
            RunFrames(39);
            // Frame 45 is halfway through the second move, from 1 to 3.
            EXPECT_NEAR(token.localPosition.x, 2, 1e-4);
            RunFrames(14);
        }
        RunFrames(1);
        EXPECT_THAT(seen, ElementsAre(1, 3));
    }
}

TEST_F(TweenTest, EndsSilentlyWhenKilledOrWhenItsTargetIsGone)
{
    SceneObject& table = SceneObject::Create("table");
    SceneObject& card = SceneObject::Create("card");
    std::vector<std::string> ends;
    // The inner lambda copies the name, because the parameter is gone by the time the tween ends.
    const auto note = [&](const char* name) { return [&ends, name] { ends.emplace_back(name); }; };

    const Handle<Tween> orphan = Tweens::LocalMoveX(card, 1, 0.5f).OnComplete(note("orphan"));
    // The sequence belongs to the table, so losing the card drops the inner step and its
    // completion, but not the sequence.
    Tweens::NewSequence(table)
        .Append(Tweens::LocalMoveX(card, 1, 0.5f).OnComplete(note("orphan in a sequence")))
        .OnComplete(note("survivor"));
    Sequence& killed = Tweens::NewSequence(table);
    // The kill comes from inside the sequence's own callback. The move to 9 has no length and
    // would run in the same frame if the kill did not take hold at once.
    killed.Append(Tweens::LocalMoveX(table, 1, 0.2f))
        .AppendCallback([&] { killed.Kill(); })
        .Append(Tweens::LocalMoveX(table, 9, 0))
        .OnComplete(note("killed"));
    SceneObject& brief = SceneObject::Create("brief");
    // The target destroys itself in the tween's last step, which must silence the completion.
    Tweens::Value(brief, 0, 1, 0, [&](double) { brief.Destroy(); }).OnComplete(note("self-destroyed"));

    RunFrames(2);
    card.Destroy();
    RunFrames(60);
    EXPECT_THAT(ends, ElementsAre("survivor"));
    EXPECT_FALSE(orphan);
    EXPECT_EQ(table.localPosition.x, 1);
    EXPECT_EQ(engine.Tweens().Count(), 0);
}

TEST_F(TweenTest, AFaultInACallbackIsLoggedAndStopsNothing)
{
    SceneObject& card = SceneObject::Create("card");
    // Takes any arguments, so it fits both the callback with a value and those without.
    const auto fault = [](auto...) { throw Exception("on purpose"); };
    Tweens::NewSequence(card)
        .Append(Tweens::Value(card, 0, 1, 0, fault).OnComplete(fault))
        .AppendCallback(fault)
        .Append(Tweens::LocalMoveX(card, 1, 0));
    RunFrames(1);
    // One error each for the value, its completion and the sequence callback; the last move still
    // runs in the same frame.
    EXPECT_EQ(console.TakeErrors().size(), 3);
    EXPECT_EQ(card.localPosition.x, 1);
}

}
}
