/*
 * Drives a running game through taps and timed waits, then checks which windows are open, what
 * they show and what has been saved. The window tests start the game from a player record and
 * reach controls by path. Record() is the live record, which some tests change in mid-game to
 * force a situation, while Stored() is read to see that a purchase or an answer was saved. Waits
 * matter, since closing, counters and rounds take game time to settle.
 */
#include "core/entity/Scene.h"
#include "engine/platform/ReviewManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/Holder.h"
#include "game/GameFixture.h"
#include "table/deck/DeckComponent.h"
#include "ui/UIManageSystem.h"
#include "ui/window/Counter.h"

#include <fmt/format.h>

namespace Orvo {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class WindowsTest : public GameFixture {
protected:
    static Ref<UIWindow> Show(WindowId id) { return UIManageSystem::ShowUI(*UIManage::Instance, id); }

    void StartWithCash(int cash)
    {
        UserInfo record = Veteran();
        record.cash = cash;
        Start(record);
    }

    // The path must lead to a Holder: the cast to a reference throws std::bad_cast for another
    // type, so a wrong path fails the test rather than reading as empty.
    bool Holds(std::string_view path)
    {
        return static_cast<bool>(dynamic_cast<Holder&>(game->Find(path)).Content());
    }
};

// 999 and 1000 lie on either side of the first separator. The minus sign is not counted as a
// digit, so six digits split three and three.
TEST(CounterTest, GroupsDigits)
{
    EXPECT_EQ(FormatCount(999), "999");
    EXPECT_EQ(FormatCount(1000), "1,000");
    EXPECT_EQ(FormatCount(-123456), "-123,456");
}

TEST_F(WindowsTest, RefusesWindowsThatAreOpenOrDoNotExist)
{
    Start(Veteran());
    // Counted once the hall is up, so that a refused window which still left objects behind would
    // show as a difference.
    const int objects = game->ObjectCount();
    for (const WindowId id : {WindowId::UIHall, WindowId::UILoading, WindowId::Invaild, WindowId{21}}) {
        EXPECT_FALSE(Show(id));
    }
    EXPECT_EQ(game->ObjectCount(), objects);

    UIManageSystem::CloseAllShowUI(*UIManage::Instance);
    Show(WindowId::UILogin);
    Tap("UILogin/btnLogin");
    EXPECT_THAT(game->Windows(), ElementsAre("UIHall"));
}

TEST_F(WindowsTest, PopUpsBlockWhatIsBeneathAndCloseEveryWay)
{
    Start(Veteran());
    const int objects = game->ObjectCount();
    for (const WindowId id :
         {WindowId::UIFirstPay, WindowId::UISetting, WindowId::UIGameRule, WindowId::UIMail}) {
        const std::string name(NameOf(id));
        SCOPED_TRACE(name);
        const std::function<void()> ways[] = {
            [&] { Tap(name + "/btnClose"); },
            [&] { game->Touch({5, 5}); },
        };
        for (const auto& close : ways) {
            // An age of 0 closes the window right after it is shown, 500 after it has stood for
            // half a second. With two ways of closing, that makes four rounds for a window.
            for (const int64_t age : {0, 500}) {
                Show(id);
                game->Wait(age);
                EXPECT_FALSE(CanTap(Path::StartGame));
                close();
                game->Wait(400);
                EXPECT_THAT(game->Windows(), ElementsAre("UIHall"));
                EXPECT_EQ(game->ObjectCount(), objects);
            }
        }
    }
}

TEST_F(WindowsTest, StartGameClosesTheHallItself)
{
    Start(Veteran());
    // The table's own close of every window never comes.
    UserData::Instance->Domain()->AddComponent<DeckComponent>();
    Tap(Path::StartGame);
    EXPECT_THAT(game->Windows(), testing::IsEmpty());
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("DeckComponent")));
}

TEST_F(WindowsTest, TheBarsLeadEverywhere)
{
    Start(Veteran());
    EXPECT_EQ(Text(Path::StartGame), "Start Game");

    Tap("UIHall/dice/btnAdd");
    EXPECT_THAT(game->Windows(), ElementsAre("UIShop"));
    EXPECT_TRUE(game->Get("UIShop/diceList").shown);
    EXPECT_FALSE(CanTap("UIShop/btnShop"));
    Tap("UIShop/cash/btnAdd");
    EXPECT_TRUE(game->Get("UIShop/coinList").shown);
    EXPECT_FALSE(game->Get("UIShop/diceList").shown);

    Tap("UIShop/btnCollect");
    EXPECT_EQ(Text("UICollect/btnHome"), "Home");
    EXPECT_FALSE(CanTap("UICollect/btn_mail"));
    Tap("UICollect/btn_menu");
    WaitFor("UICollect/btn_mail");
    // A tap on the list has to fold the menu away, so the menu is reopened before the mail button
    // can be used.
    Tap("UICollect/list/list/0");
    EXPECT_FALSE(CanTap("UICollect/btn_mail"));
    Tap("UICollect/btn_menu");
    Tap("UICollect/btn_mail");
    EXPECT_THAT(game->Windows(), ElementsAre("UICollect", "UIMail"));
    Tap("UIMail/btnClose");

    Tap("UICollect/btnHome");
    EnterTable();
    Tap("UIGamePlay/btnMenu");
    Tap("UIGamePlay/btn_rule");
    game->Wait(500);
    EXPECT_THAT(Text("UIGameRule/content"), HasSubstr("dice"));
    Tap("UIGameRule/btnClose");
    Tap("UIGamePlay/btnMenu");
    Tap("UIGamePlay/btn_setting");
    EXPECT_THAT(Text("UISetting/txtVersion"), testing::MatchesRegex(R"(Version:[^ ]+ \(30\))"));
}

TEST_F(WindowsTest, TheShopGrantsAndSavesAtOnce)
{
    StartWithCash(499);
    Tap("UIHall/dice/btnAdd");
    Tap("UIShop/diceList/0/btnBuy");
    EXPECT_THAT(game->Windows(), ElementsAre("UIShop"));

    Tap("UIShop/btnTab");
    EXPECT_EQ(Text("UIShop/coinList/2/btnBuy"), "$5.99");
    EXPECT_EQ(game->Get("UIShop/coinList/2/n21").url, "ui://UIMainPackage/dazhe_40");
    Tap("UIShop/coinList/0/btnBuy");
    // 499 + 5,000 gives 5,499, read from the saved record while the reward window is still open,
    // so the grant does not wait for btnCollect.
    EXPECT_EQ(Stored().cash, 5499);
    EXPECT_EQ(Text("UIReward/reward_2/txtNum"), "5,000");
    EXPECT_FALSE(game->Get("UIReward/reward_1").shown);
    EXPECT_FALSE(CanTap("UIShop/coinList/0/btnBuy"));
    Tap("UIReward/btnCollect");

    Tap("UIShop/btnTab");
    Tap("UIShop/diceList/1/btnBuy");
    // The second offer takes 2,250 from 5,499 and leaves 3,249. The saved record has that at once,
    // but the bar's text is read after 1,100 ms, when it has had time to catch up.
    EXPECT_EQ(Stored().cash, 5499 - 2250);
    EXPECT_EQ(Stored().dice, 6);
    game->Wait(1100);
    EXPECT_EQ(Text("UIShop/userInfo/cash/txtNum"), "3,249");
    EXPECT_EQ(Text("UIShop/userInfo/dice/txtNum"), "6");
}

TEST_F(WindowsTest, APlayerWhoRunsOutIsOfferedTheFirstPackAndThenTheShop)
{
    StartWithCash(3);
    EnterTable();
    // A cash of 3 does not cover the chip, so the tap opens the first pack, and 3 + 20,000 gives
    // 20,003.
    Tap(Path::Chip);
    Tap("UIFirstPay/btnBuy");
    EXPECT_THAT(game->Windows(), ElementsAre("UIGamePlay", "UIReward"));
    EXPECT_TRUE(Stored().first_pay);
    EXPECT_EQ(Stored().cash, 20'003);
    EXPECT_EQ(Text(Path::Dice), "11");
    Tap("UIReward/btnCollect");

    // The live record is emptied directly. With first_pay now set, running out leads to the shop,
    // and the hall no longer shows the pack's button.
    Record().dice = 0;
    Tap(Path::Dice);
    EXPECT_THAT(game->Windows(), ElementsAre("UIShop"));
    Tap("UIShop/btnHome");
    EXPECT_FALSE(game->Get("UIHall/btnFirstPay").shown);

    // Out again in the table's first frames, before any of its templates has arrived.
    for (int64_t frames = 0; frames < 3; ++frames) {
        Start();
        Tap(Path::StartGame);
        game->Wait(frames * 16);
        // The menu panel is made visible directly, so that btn_exit can be tapped 0, 16 or 32 ms
        // after the start without going through the menu button.
        UIManageSystem::Get(*UIManage::Instance, WindowId::UIGamePlay)
            ->mPanel->Child("menuBtnsPanel")
            .visible = true;
        Tap("UIGamePlay/btn_exit");
        game->Wait(2500);
        EXPECT_THAT(game->Windows(), ElementsAre("UIHall"));
    }
}

TEST_F(WindowsTest, TheBetPanelTakesOnlyWhatTheCashCovers)
{
    StartWithCash(130);
    EnterTable();
    // The bet grows to 100 and 125, the second 25 is refused as it would make 150, the first 5
    // brings 130, and the last 5 would make 135. Three chips remain in the list.
    for (const char* chip : {"btn100", "btn25", "btn25", "btn5", "btn5"}) {
        Tap(fmt::format("UIGamePlay/betPanel/{}", chip));
    }
    EXPECT_EQ(Text("UIGamePlay/betAmount/txtCash"), "$130");
    EXPECT_EQ(game->Get("UIGamePlay/chipsListView").children.size(), 3);

    // The cash falls under the assembled bet, as by a tax.
    Record().cash = 129;
    // 129 no longer covers the bet of 130, so dealing opens the first pack instead and takes
    // nothing.
    Tap(Path::Deal);
    Tap("UIFirstPay/btnClose");
    EXPECT_EQ(Record().cash, 129);

    // With nothing left, insuring, doubling and splitting all do nothing.
    Record().cash = 130;
    // Cards go to player and dealer in turn: 10 and 10 against 11 and 9, so 20 meets 20 and the
    // bet is pushed. Insurance costs half the bet, hence 65 for 130.
    game->Stack(std::vector{10, 11, 10, 9});
    Tap(Path::Deal);
    Tap(Path::Insure);
    EXPECT_EQ(Text("UIGamePlay/insuredPanel/txtTip"), "Insurance $65");
    for (const char* path : {Path::Decline, Path::Double, Path::Split, Path::Stand}) {
        Tap(path);
    }

    // The pushed bet is offered again, and dropped once it is lost.
    WaitFor(Path::Chip);
    EXPECT_EQ(Text("UIGamePlay/betAmount/txtCash"), "$130");
    // 10 and 8 against 9 and 10 loses with 18 to 19.
    game->Stack(std::vector{10, 9, 8, 10});
    Tap(Path::Deal);
    Tap(Path::Stand);
    WaitFor(Path::Chip);
    EXPECT_TRUE(game->Get("UIGamePlay/txtBitTip").shown);
    EXPECT_EQ(Record().betChips, std::nullopt);
}

TEST_F(WindowsTest, ACompletePictureCanBeHungInTheHall)
{
    UserInfo record = Veteran();
    record.collectFull = {10020};
    Start(record);
    EXPECT_FALSE(Holds("UIHall/altas"));

    Tap("UIHall/btnCollect");
    EXPECT_EQ(game->Get("UICollect/list/list").children.size(), 15);
    Tap("UICollect/list/list/1");
    EXPECT_TRUE(Holds("UIViewImage/load"));
    Tap("UIViewImage/btnNo");
    EXPECT_EQ(Record().hall_atlas_id, 0);
    Tap("UICollect/list/list/1");
    Tap("UIViewImage/btnYes");
    EXPECT_EQ(Stored().hall_atlas_id, 10020);
    Tap("UICollect/btnHome");
    EXPECT_TRUE(Holds("UIHall/altas"));
}

TEST_F(WindowsTest, TheFirstThirdAndFifthWinAskForARating)
{
    UserInfo record = Veteran();
    record.isRate = false;
    Start(record);
    EnterTable();

    std::vector<int> asked;
    for (int win = 1; win <= 6; ++win) {
        // 20 against 17 wins without another card. The wait below gives the round time to end and
        // the prompt to appear; btnLater leaves isRate false, so a later win can ask again.
        Deal({10, 7, 10, 10});
        Tap(Path::Stand);
        game->Wait(4200);
        if (IsOpen("UIEvaluate")) {
            asked.push_back(win);
            EXPECT_FALSE(CanTap(Path::Dice));
            Tap("UIEvaluate/btnLater");
        }
    }
    EXPECT_THAT(asked, ElementsAre(1, 3, 5));
    EXPECT_FALSE(Record().isRate);
}

// A store whose request is granted when the test says so.
struct TestStore : ReviewManager {
    std::shared_ptr<const ReviewOperation> RequestReviewFlow() override { return request; }

    std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const std::string& reviewInfo) override
    {
        launched->push_back(reviewInfo);
        return request;
    }

    // Shared pointers let the copies made by the factory use the same request and list as the
    // test's own const store, through which the request is granted and the launches are read.
    std::shared_ptr<ReviewOperation> request = std::make_shared<ReviewOperation>();
    std::shared_ptr<std::vector<std::string>> launched = std::make_shared<std::vector<std::string>>();
};

TEST_F(WindowsTest, ALowRatingCountsAtOnceAndAHighOneOnComingBack)
{
    UserInfo record = Veteran();
    record.isRate = false;
    Start(record);
    Show(WindowId::UIEvaluate);
    Tap("UIEvaluate/btn_star_2");
    EXPECT_TRUE(Stored().isRate);

    Start(record);
    const TestStore store;
    // The factory refers to the local store, so it must not be called after this test's body ends.
    game->GetBackend().reviewManagerFactory = [&] { return std::make_unique<TestStore>(store); };
    const auto leaveFor = [&](int64_t milliseconds) {
        game->Focus(false);
        game->Wait(milliseconds);
        game->Focus(true);
    };

    Show(WindowId::UIEvaluate);
    // An absence before a star is tapped must not count, so the window is still there to take the
    // rating. After the grant, one absence of 3,000 ms leaves it open and the second closes it.
    leaveFor(6000);
    Tap("UIEvaluate/btn_star_3");
    game->Wait(100);
    *store.request = {.isDone = true, .reviewInfo = "ticket"};
    leaveFor(3000);
    EXPECT_THAT(*store.launched, ElementsAre("ticket"));
    EXPECT_TRUE(IsOpen("UIEvaluate"));

    leaveFor(3000);
    EXPECT_FALSE(IsOpen("UIEvaluate"));
    EXPECT_TRUE(Stored().isRate);
}

}

}
