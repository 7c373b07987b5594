/*
 * Plays the tutorial from the first step to the last with different kinds of players: slow, quick,
 * tapping at random, quitting, or short of money. The current step is the record's guide_id, and
 * Controls names the widget that each step waits for. RushTo and PlaySlowly both go through
 * TapStep; the first taps in each frame, the second waits and runs a check at each step. The
 * checks compare what a touch can reach with what the step allows, and ExpectFinished describes
 * the one state in which each complete run must end.
 */
#include "app/record/GuideStep.h"
#include "engine/ui/Stage.h"
#include "engine/ui/widgets/Button.h"
#include "game/GameFixture.h"
#include "ui/gameplay/UIGamePlay.h"

#include <fmt/format.h>

#include <map>
#include <random>
#include <set>

namespace Orvo {

namespace {

using testing::ElementsAre;

// The steps that are not here end with a tap anywhere.
const std::map<int, std::string> Controls = {
    {GuideStep::StartGame, Path::StartGame},
    {GuideStep::ChooseChip, Path::Chip},
    {GuideStep::Deal, Path::Deal},
    {GuideStep::FirstHit, Path::Hit},
    {GuideStep::SecondHit, Path::Hit},
    {GuideStep::RollDice, Path::Dice},
    {GuideStep::TapNode, "UIGamePlay/map/mapRoot/12"},
    {GuideStep::OpenCollection, "UIHall/btnCollect"},
    {GuideStep::ChoosePicture, "UICollect/list/list/0"},
    {GuideStep::ConfirmPicture, "UIViewImage/btnYes"},
};

class TutorialTest : public GameFixture {
protected:
    static int Step() { return Record().guide_id; }

    // Only for steps in Controls, as at() throws for the others. The node to tap is taken from the
    // board's own list, where node n has index n - 1.
    Widget& Control()
    {
        return Step() == GuideStep::TapNode
                   ? *OpenWindow<UIGamePlay>()->mMapComponent->mapList.at(Tutorial::LandingNode - 1)
                   : game->Find(Controls.at(Step()));
    }

    void TapStep()
    {
        if (!Controls.contains(Step())) {
            game->Touch({options.screen.width / 2, options.screen.height / 2});
        } else if (game->IsReachable(Control())) {
            // Nothing is touched while the control is covered or not there yet, so callers can
            // repeat this in each frame.
            game->Touch(Control().ScreenBounds().Centre());
        }
    }

    void WaitForGuide()
    {
        WaitUntil([&] { return IsOpen("UIGuide"); }, fmt::format("the guide of step {}", Step()));
    }

    // Taps in every frame.
    void RushTo(int step)
    {
        while (Step() < step) {
            // Remembered so that the wait ends on any change of step. The condition itself does
            // the tapping, which gives one attempt each time it is checked.
            const int from = Step();
            WaitForGuide();
            WaitUntil(
                [&] {
                    TapStep();
                    return Step() != from;
                },
                fmt::format("the end of step {}", from));
        }
    }

    void ExpectFinished()
    {
        EXPECT_THAT(game->Windows(), ElementsAre("UIHall"));
        EXPECT_FALSE(UserData::Instance->IsGuiding);
        EXPECT_EQ(Stored().guide_id, GuideStep::Finished);
        EXPECT_EQ(Stored().hall_atlas_id, 10010);
        EXPECT_THAT(Stored().collectFull, ElementsAre(10010));
    }

    // Whatever a touch can hit, on a fine grid, is the guide's background or the step's control.
    void ExpectHoleOnlyOverControl()
    {
        constexpr int Pitch = 12;
        const Widget& background = game->Find("UIGuide/bg");
        // On a step that ends with a tap anywhere, nothing but the guide itself may be hit.
        const Widget& allowed = Controls.contains(Step()) ? Control() : background;
        // Without this, a guide that blocked the control as well would pass the grid below.
        EXPECT_TRUE(game->IsReachable(allowed));

        for (int y = 1; y < options.screen.height; y += Pitch) {
            for (int x = 1; x < options.screen.width; x += Pitch) {
                const Handle<Widget> hit = game->GetEngine().Ui().HitTest({x, y});
                ASSERT_TRUE(!hit || hit->IsInside(background) || hit->IsInside(allowed))
                    << hit->name << " at " << x << ", " << y;
            }
        }
    }

    // What a tap could press in the windows beneath, were the guide not there: buttons, the board's nodes
    // and the step's control.
    std::set<const Widget*> ControlsBeneath()
    {
        constexpr int Pitch = 12;
        const std::vector<Handle<Widget>> nodes = IsOpen("UIGamePlay")
                                                      ? OpenWindow<UIGamePlay>()->mMapComponent->mapList
                                                      : std::vector<Handle<Widget>>{};
        // The step's control need not be a button, so it is looked for by its address.
        const Widget* control = Controls.contains(Step()) ? &Control() : nullptr;
        const auto isControl = [&](const Handle<Widget>& widget) {
            return widget.As<Button>() || &*widget == control || std::ranges::count(nodes, widget) != 0;
        };

        Widget& guide = game->Find("UIGuide");
        // Touches now fall through to the windows beneath. It has to be undone before returning,
        // or the guide could not take the next tap.
        guide.touchable = false;
        std::set<const Widget*> controls;
        for (int y = 1; y < options.screen.height; y += Pitch) {
            for (int x = 1; x < options.screen.width; x += Pitch) {
                // A touch hits the innermost widget, such as the label on a button, so the search
                // climbs through the parents to the first control.
                for (Handle<Widget> hit = game->GetEngine().Ui().HitTest({x, y}); hit; hit = hit->Parent()) {
                    if (isControl(hit)) {
                        controls.insert(&*hit);
                        break;
                    }
                }
            }
        }
        guide.touchable = true;
        return controls;
    }

    void ExpectTipCoversNoControl()
    {
        std::set<const Widget*> controls = ControlsBeneath();
        // With no control found, the comparison below would prove nothing.
        ASSERT_FALSE(controls.empty());
        if (Step() == GuideStep::ChoosePicture) {
            // The collection's grid leaves no room for the tip: it may lie over the pictures still to be won,
            // though not over the one to choose, nor the bars.
            const Widget& grid = game->Find("UICollect/list/list");
            std::erase_if(controls, [&](const Widget* control) {
                return control != &Control() && control->IsInside(grid);
            });
        }
        for (const char* part : {"npc", "bubble", "pictureFrame"}) {
            const Widget& shown = game->Find(fmt::format("UIGuide/guide_tip/{}", part));
            if (!shown.IsShown()) {
                continue;
            }
            for (const Widget* control : controls) {
                // Compares whole rectangles, so even an overlap between two points of the grid is
                // noticed.
                EXPECT_TRUE(shown.ScreenBounds().Intersection(control->ScreenBounds()).IsEmpty())
                    << part << " covers " << control->name;
            }
        }
    }

    void StartAfresh(Screen screen)
    {
        options.screen = screen;
        StoreText("");
        Start();
    }

    // A new player to the end, who waits at each step until its tip is typed.
    void PlaySlowly(Screen screen, const std::function<void()>& checkStep)
    {
        StartAfresh(screen);
        for (int step = GuideStep::StartGame; step < GuideStep::Finished; ++step) {
            SCOPED_TRACE(fmt::format("{} x {}, step {}", screen.width, screen.height, step));
            WaitForGuide();
            // Time for the tip to be typed. Waiting alone must not end the step, which the next
            // line checks.
            game->Wait(5000);
            // Also shows that the last tap moved on by exactly one step. A failure here leaves
            // only this method, so the caller goes on with its next screen.
            ASSERT_EQ(Step(), step);
            checkStep();
            TapStep();
        }
        ExpectFinished();
    }
};

TEST_F(TutorialTest, ASlowPlayerCanPressOnlyWhatEachStepAsksFor)
{
    for (const Screen& screen : Shapes) {
        PlaySlowly(screen, [&] { ExpectHoleOnlyOverControl(); });
        // The guided round and landing are the same on each screen, so the money and dice left
        // over do not vary.
        EXPECT_EQ(Stored().cash, 2100);
        EXPECT_EQ(Stored().dice, 1);
    }
}

TEST_F(TutorialTest, TheDealerAndTheTipCoverNoControlAtAnyStep)
{
    for (const Screen& screen : Shapes) {
        PlaySlowly(screen, [&] { ExpectTipCoversNoControl(); });
    }
}

TEST_F(TutorialTest, AQuickPlayersBetIsLeftAloneByTheTablesOwnCall)
{
    // At Deal the chip is chosen but not yet played; at FirstHit the cards are already being
    // dealt.
    for (const int step : {GuideStep::Deal, GuideStep::FirstHit}) {
        StartAfresh({});
        RushTo(GuideStep::TableWelcome);
        const int64_t entered = game->Time();
        RushTo(step);
        // Makes sure that the player was faster than the table's own call for bets. The wait that
        // follows then lasts beyond that call.
        ASSERT_LT(game->Time() - entered, 2000);

        game->Wait(2500);
        // The call must not bring the chips back once the hand is dealt.
        EXPECT_EQ(game->Get(Path::Chip).shown, step == GuideStep::Deal);
        // Still the one chip of 100, neither cleared nor doubled.
        EXPECT_THAT(OpenWindow<UIGamePlay>()->betChips, ElementsAre(100));
        RushTo(GuideStep::Finished);
        ExpectFinished();
    }
}

TEST_F(TutorialTest, TapsAndDragsAnywhereInEveryFrameStillFinishIt)
{
    // The fixed seed gives the same sequence of numbers on each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (const Screen& screen : Shapes) {
        StartAfresh(screen);
        const auto anywhere = [&] { return glm::vec2(random() % screen.width, random() % screen.height); };
        for (int touches = 0; Step() != GuideStep::Finished; ++touches) {
            // Ends the test with the name of the step if random touches can no longer get on.
            ASSERT_LT(touches, 50'000) << "stuck at step " << Step();
            // One touch in twenty is a drag, the first one included.
            if (touches % 20 == 0) {
                game->Drag(anywhere(), anywhere(), 50);
            } else {
                game->Touch(anywhere());
            }
        }
        ExpectFinished();
    }
}

TEST_F(TutorialTest, AQuitAtAnyStepRunsNoActionAndStartsItOver)
{
    for (int step = GuideStep::StartGame; step < GuideStep::Finished; ++step) {
        SCOPED_TRACE(step);
        // Goes through the screen shapes in turn, so that the steps are spread over them without
        // testing each pair.
        StartAfresh(Shapes[step % std::size(Shapes)]);
        // Just enough for the chip of 100 that the tutorial asks for.
        Record().cash = 100;
        RushTo(step);
        WaitForGuide();
        Quit();
        // The step is stored as it stood: quitting must not count as finishing it.
        EXPECT_EQ(Stored().guide_id, step);

        Start();
        // The next start ignores the stored step and begins at the first.
        EXPECT_EQ(Step(), GuideStep::StartGame);
        RushTo(GuideStep::Finished);
        ExpectFinished();
    }
}

TEST_F(TutorialTest, ARefusedChipDoesNotAdvanceTheStep)
{
    Start();
    RushTo(GuideStep::ChooseChip);
    // One short of the chip's 100, so the tap reaches the chip but the bet is refused.
    Record().cash = 99;
    WaitForGuide();
    Tap(Path::Chip);
    EXPECT_EQ(Step(), GuideStep::ChooseChip);
    EXPECT_TRUE(IsOpen("UIGuide"));
}

TEST_F(TutorialTest, ItsPictureIsStoredWholeOrNotAtAll)
{
    StartAfresh({});
    RushTo(GuideStep::PictureWon);
    WaitForGuide();
    // The text before the picture is awarded. WatchSaves then collects each text that is stored
    // while the award is made.
    const std::string before = StoredText();
    WatchSaves();
    RushTo(GuideStep::OpenCollection);
    WaitForGuide();

    // Each save holds either the old state or the final one, so a quit between two saves never
    // finds half an award.
    EXPECT_THAT(saves, testing::Each(testing::AnyOf(before, StoredText())));
    // The line above would also hold if nothing had been saved, so the picture itself is checked
    // too.
    EXPECT_THAT(Stored().collectFull, ElementsAre(10010));
}

TEST_F(TutorialTest, ARecordWithoutTheFirstPictureCanStillFinish)
{
    // A record without any fields, so the picture that the tutorial wants to complete is missing
    // from it.
    StoreText("{}");
    Start();
    RushTo(GuideStep::Finished);
    ExpectFinished();
    // The missing picture may be reported, but no other error is accepted.
    EXPECT_THAT(console.TakeErrors(), testing::Each(testing::HasSubstr("DropPuzzle:")));
}

}

}
