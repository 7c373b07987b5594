/*
 * Plays the Dialog's transitions, widget tweens and typing effect, and compares poses at exact
 * times. SetUp opens the dialog anew for each test, and the driver then moves time on, in
 * milliseconds. Handles show whether a widget still lives, as several tests dispose of the dialog
 * or a part of it while something is still playing.
 */
#include "engine/tween/Tween.h"
#include "engine/ui/ToolkitTest.h"
#include "engine/ui/motion/TypingEffect.h"

namespace Orvo {
namespace {

using namespace std::chrono_literals;

class WidgetAnimationTest : public ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        dialog = ToolkitContent::Open("Dialog");
        show = dialog->GetTransition("show");
    }

    // Describes both ends of "show", so a reversed run is checked with the flag turned round.
    void ExpectPose(bool atEnd)
    {
        EXPECT_EQ(dialog->Child("box").offset, glm::vec2(0, atEnd ? 0 : 90));
        EXPECT_EQ(dialog->Child("close").scale, glm::vec2(atEnd ? 1 : 0.2f));
        EXPECT_EQ(dialog->Child("corner").visible, atEnd);
        EXPECT_EQ(dialog->alpha, atEnd ? 1 : 0);
    }

    Handle<Panel> dialog;
    Handle<Transition> show;
    int completions = 0;
};

TEST_F(WidgetAnimationTest, ATransitionStartsAndEndsOnExactPosesBothWays)
{
    for (const bool reverse : {false, true}) {
        SCOPED_TRACE(reverse);
        int64_t ended = 0;
        const int64_t began = driver->Time();
        std::invoke(reverse ? &Transition::PlayReverse : &Transition::Play, *show, [&] {
            // By the time the completion runs, the last pose is already set and the transition no
            // longer counts as playing.
            ExpectPose(!reverse);
            EXPECT_FALSE(show->IsPlaying());
            ended = driver->Time();
        });
        // Playing sets the first pose at once, before a frame has run.
        ExpectPose(reverse);
        driver->Wait(500);
        EXPECT_EQ(ended - began, 300);
    }
}

TEST_F(WidgetAnimationTest, StoppingOrStartingOverDropsTheCompletion)
{
    show->Play([&] { ++completions; });
    driver->Wait(100);
    show->PlayReverse([&] { ++completions; });
    driver->Wait(200);
    show->Stop();
    const float alpha = dialog->alpha;
    driver->Wait(500);
    // 200 of the 300 ms played backwards leave the transition where it stands 100 ms after a
    // forward start, with alpha about half.
    EXPECT_NEAR(alpha, 0.5, 0.01);
    EXPECT_EQ(dialog->alpha, alpha);

    // Played to its end without a callback, so a completion kept from the earlier runs would show
    // here.
    show->Play();
    driver->Wait(500);
    EXPECT_EQ(completions, 0);
}

TEST_F(WidgetAnimationTest, ATransitionDoesNotConsumeTheFrameThatStartedIt)
{
    dialog->Child("close").SetOnClick(
        [&] { show->Play([&] { show->PlayReverse([&] { dialog->Dispose(); }); }); });
    // Stretches the frame that handles the tap; the transition started in it must still stand at
    // its first pose.
    driver->GetBackend().AdvanceClock(5s);
    driver->Tap("Dialog/close");
    ExpectPose(false);

    driver->GetBackend().AdvanceClock(5s);
    driver->RunFrame();
    // The long frame ends the forward run, and the reverse started by its completion must not take
    // the time left over.
    ExpectPose(true);

    driver->Wait(300);
    // The dialog was disposed of from a completion of its own transition.
    EXPECT_FALSE(dialog);
}

TEST_F(WidgetAnimationTest, ALoopPlaysByItselfAndOutlivesItsTarget)
{
    driver->Wait(2250);
    EXPECT_NEAR(dialog->Child("notch").rotation, 90, 0.1);
    dialog->Child("notch").Dispose();
    driver->Wait(100);
    EXPECT_TRUE(dialog->GetTransition("spin").IsPlaying());
}

TEST_F(WidgetAnimationTest, TweensEndExactlyOrGoWithTheirWidget)
{
    Widget& box = dialog->Child("box");
    box.TweenX(0.1f, 0.2f).OnComplete([&] { ++completions; });
    box.TweenScaleY(0, 0.2f);
    box.TweenAlpha(0, 1).OnComplete([] { ADD_FAILURE(); });
    driver->Wait(300);
    // Each tween touches only its own component, so y keeps its 500.
    EXPECT_EQ(box.position, glm::vec2(0.1f, 500));
    EXPECT_EQ(box.scale, glm::vec2(1, 0));
    EXPECT_LT(box.alpha, 1);

    // The alpha tween has run 300 of its 1000 ms, so its completion must never come.
    dialog->Dispose();
    driver->Wait(1000);
    EXPECT_EQ(completions, 1);
}

TEST_F(WidgetAnimationTest, TypingCountsCharactersNotBytesOrTags)
{
    auto& field = dialog->Child<TextField>("title");
    ASSERT_EQ(field.CharacterCount(), 6) << field.Text();
    TypingEffect typing(field);
    typing.Start();
    typing.PrintAll(0.1f);
    driver->Wait(250);
    // One character each 100 ms gives two by now. Print adds a third by hand, 200 ms more bring
    // five, and the last 100 ms the sixth.
    EXPECT_EQ(field.shownCharacters, 2);
    EXPECT_TRUE(typing.Print());
    driver->Wait(200);
    EXPECT_TRUE(typing.IsPrinting());
    driver->Wait(100);
    EXPECT_FALSE(typing.IsPrinting());
    EXPECT_FALSE(typing.Print());

    typing.Start();
    typing.Cancel();
    // Cancelling reveals the whole text; the count may go past its length.
    EXPECT_GE(field.shownCharacters, 6);

    typing.Start();
    typing.PrintAll(0.1f);
    dialog->Dispose();
    driver->Wait(200);
    // The effect outlives its field here, so its calls must cope with a widget that is gone.
    EXPECT_FALSE(typing.Print());
    typing.Cancel();
}

}
}
