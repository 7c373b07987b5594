/*
 * Checks which widget a touch reaches and when a press and release become a click. Tests either
 * send single events with Send, to change something between press and release, or let the driver
 * tap a path. Clicks are counted by handlers that CountClicks installs, or recorded in order by
 * the test's own handlers. A handler may close its window or throw, and the toolkit has to carry
 * on afterwards.
 */
#include "core/Exception.h"
#include "engine/ui/ToolkitTest.h"

namespace Orvo {
namespace {

using testing::ElementsAre;
using enum InputEvent::Kind;

constexpr glm::vec2 OnPush{120, 60};

class TouchTest : public ToolkitTest {
protected:
    void CountClicks(std::string_view path)
    {
        // Several widgets can share the one counter, so a test notices a click that lands on the
        // wrong one. Setting the handler replaces any that the widget had.
        At(path).SetOnClick([this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(TouchTest, AClickNeedsItsTargetAtPressAndAtRelease)
{
    const struct {
        const char* name;
        // Widgets are looked up by path when the step runs, not when the table is built, because
        // Start replaces the engine for each case.
        std::function<void()> meanwhile;
        int clicks;
    } cases[] = {
        {"nothing happens", [] {}, 1},
        {"it fades out", [&] { At("Gallery/push").alpha = 0; }, 1},
        {"it is greyed", [&] { At<Button>("Gallery/push").grayed = true; }, 1},
        {"the finger leaves and returns", [&] { Send(TouchMove, {700, 1200}); }, 1},
        {"it is hidden", [&] { At("Gallery/push").visible = false; }, 0},
        {"its window is hidden", [&] { gallery->visible = false; }, 0},
        {"the root is untouchable", [&] { Ui().Root().touchable = false; }, 0},
        {"it is disposed", [&] { At("Gallery/push").Dispose(); }, 0},
        {"it shrinks to nothing", [&] { At("Gallery/push").scale.y = 0; }, 0},
        {"another button takes its place", [&] { At("Gallery/mute").position = {20, 20}; }, 0},
        {"a window opens over it", [] { ToolkitContent::Open("Dialog"); }, 0},
        {"the touch is cancelled", [&] { Ui().TouchCancel(); }, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Start({});
        clicks = 0;
        CountClicks("Gallery/push");
        CountClicks("Gallery/mute");
        Send(TouchBegin, OnPush);
        test.meanwhile();
        // Gives the change a frame of its own before the finger lifts.
        driver->RunFrame();
        Send(TouchEnd, OnPush);
        EXPECT_EQ(clicks, test.clicks);
    }
}

TEST_F(TouchTest, APressWhileTheRootIsUntouchableIsLost)
{
    CountClicks("Gallery/push");
    Ui().Root().touchable = false;
    Send(TouchBegin, OnPush);
    // Touches are allowed again before the release, so the missing press alone prevents the click.
    Ui().Root().touchable = true;
    Send(TouchEnd, OnPush);
    EXPECT_EQ(clicks, 0);
}

TEST_F(TouchTest, TheHitTestFollowsRotationClipsAndHoles)
{
    const auto hitAt = [&](float x, float y) {
        const Handle<Widget> hit = Ui().HitTest({x, y});
        return hit ? hit->name : "";
    };
    EXPECT_EQ(hitAt(670, 115), "turned");
    EXPECT_EQ(hitAt(635, 150), "");
    EXPECT_EQ(hitAt(60, 150), "") << "images take no touches unless asked to";
    EXPECT_EQ(hitAt(130, 990), "PushButton");
    // The edge of the clip runs between x 130 and x 150.
    EXPECT_EQ(hitAt(150, 990), "");

    // The window covers the gallery except at its hole. Through the hole the touch reaches push,
    // while at {300, 60} the shade takes it, although the gallery's toggle lies below.
    ToolkitContent::Open("Dialog").Child("hole").position = {20, 20};
    EXPECT_EQ(hitAt(215, 95), "push");
    EXPECT_EQ(hitAt(300, 60), "shade");
    EXPECT_EQ(hitAt(200, 520), "box");
}

TEST_F(TouchTest, ATapGoesToTheNearestHandlerAfterTheCapture)
{
    std::vector<std::string> events;
    Ui().touchBeginCapture.Add(*gallery,
                               [&](Handle<Widget> hit) { events.push_back(hit ? hit->name : "-"); });
    gallery->SetOnClick([&] { events.emplace_back("gallery's handler"); });

    driver->Tap("Gallery/turned");
    driver->Tap("Gallery/push");
    driver->Touch({700, 1200});
    // The capture hears of all three touches, the last one with an empty handle. Push is a button
    // and keeps its tap, so the gallery's handler runs for "turned" alone.
    EXPECT_THAT(events, ElementsAre("turned", "gallery's handler", "push", "-"));
}

TEST_F(TouchTest, APressChangesOnlyTheButtonsLook)
{
    CountClicks("Gallery/push");
    // Just inside the button's corner: if the button shrank while pressed, this point would fall
    // outside and the release would not click.
    const glm::vec2 corner{21, 21};
    Send(TouchBegin, corner);
    driver->Wait(200);
    EXPECT_TRUE(driver->Get("Gallery/push/down").shown);
    EXPECT_FALSE(driver->Get("Gallery/push/up").shown);
    EXPECT_EQ(At("Gallery/push").scale, glm::vec2(1));

    Send(TouchEnd, corner);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(driver->Get("Gallery/push/up").shown);
}

TEST_F(TouchTest, ButtonsFlipBeforeTheirHandlerAndPlayTheirOwnSounds)
{
    auto& toggle = At<Button>("Gallery/toggle");
    std::vector<bool> seen;
    toggle.SetOnClick([&] { seen.push_back(driver->Get("Gallery/toggle/tick").shown); });
    for (const char* path : {"Gallery/toggle", "Gallery/push", "Gallery/mute", "Gallery/toggle"}) {
        driver->Tap(path);
    }
    // The first tap switches the toggle on and the last one off. Seeing true and then false means
    // that the state had changed before the handler ran.
    EXPECT_THAT(seen, ElementsAre(true, false));
    EXPECT_FALSE(driver->Get("Gallery/push").selected);
    // Four taps give three sounds, as mute plays none.
    EXPECT_THAT(driver->GetBackend().TakeStartedSounds(), ElementsAre("ding", "click", "ding"));
}

TEST_F(TouchTest, AHandlerMayCloseItsOwnWindowAndGoOnUsingIt)
{
    const int before = driver->ObjectCount();
    const Handle<Panel> dialog = ToolkitContent::Open("Dialog");
    std::string title;
    // The closure must survive its own removal in the next line. Forty dots are too long for the
    // usual storage inside a std::string, so a closure destroyed early would show when suffix is
    // read at the end.
    dialog->Child("close").SetOnClick([&title, dialog, suffix = std::string(40, '.')] {
        dialog->Child("close").SetOnClick({});
        dialog->Dispose();
        dialog->Dispose();
        dialog->GetTransition("show").Play([] { ADD_FAILURE(); });
        // A child added after Dispose has to go away with the window, or the object count below
        // would not return to its start.
        dialog->AddChild(*Engine::Get().Ui().CreateObjectFromUrl("ui://UIMainPackage/Cell"));
        title = dialog->Child<Button>("close").Title() + suffix;
    });

    EXPECT_TRUE(driver->Tap("Dialog/close"));
    // Time in which the transition's callback would fire if it still could.
    driver->Wait(500);
    EXPECT_THAT(title, testing::StartsWith("Close."));
    EXPECT_EQ(driver->ObjectCount(), before);
    EXPECT_THROW(dialog->Dispose(), Exception);
}

TEST_F(TouchTest, AHandlersFaultIsLoggedAndTheNextTapWorks)
{
    At("Gallery/push").SetOnClick([&] {
        ++clicks;
        throw Exception("expected by the test");
    });
    driver->Tap("Gallery/push");
    driver->Tap("Gallery/push");
    EXPECT_EQ(clicks, 2);
    // Taking the errors also keeps the fixture from failing the test over them.
    EXPECT_THAT(console.TakeErrors(), testing::SizeIs(2));
}

}
}
