/*
 * Checks how the player's record is loaded, changed and stored. Most tests write a record, start
 * the game on it, act through UserDataSystem or by tapping, and then compare both the live record
 * and the stored text. Record() shows what the running game holds, while Stored() parses the file
 * again and so proves that a change was saved. Expected errors have to be taken from the console,
 * or the fixture fails the test.
 */
#include "app/record/UserDataSystem.h"
#include "app/record/UserInfoJson.h"
#include "game/GameFixture.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Orvo {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using RecordTest = GameFixture;

constexpr int Most = std::numeric_limits<int>::max();

// Compared as text, so the order of members counts as well as their values. Adding a member to the
// record means changing this too.
constexpr std::string_view NewPlayer =
    R"({"user_id":0,"hall_atlas_id":0,"first_pay":false,"cash":2000,"dice":1,"dice_prog":0,"guide_id":0,)"
    R"("isRate":false,"dayWinCount":0,"resetRateTime":"2026-01-05","betChips":null,"collectFull":[],)"
    R"("collectingTask":{"10010":{"id":10010,"complete":false,"collectAtlas":[]},)"
    R"("10020":{"id":10020,"complete":false,"collectAtlas":[]},)"
    R"("10030":{"id":10030,"complete":false,"collectAtlas":[]}}})";

TEST_F(RecordTest, ANewPlayerIsStoredAtOnce)
{
    Start();
    EXPECT_EQ(StoredText(), NewPlayer);
}

TEST_F(RecordTest, EveryMemberSurvivesARunInItsOrder)
{
    const std::string text =
        R"({"user_id":7,"hall_atlas_id":10020,"first_pay":true,"cash":31,"dice":4,"dice_prog":55,"guide_id":116,)"
        R"("isRate":true,"dayWinCount":2,"resetRateTime":"2020-02-03","betChips":[25,5],"collectFull":[10020],)"
        R"("collectingTask":{"10030":{"id":10030,"complete":false,"collectAtlas":[10037,10032]},)"
        R"("10010":{"id":10010,"complete":false,"collectAtlas":[]}}})";
    StoreText(text);
    Start();
    // The pool holds the pieces still to be found: 7 of 9 for picture 10030, which has two, and 9
    // for 10010, which has none. The finished 10020 is not among the tasks and adds nothing.
    EXPECT_EQ(UserData::Instance->randomAtlas.size(), 16);
    Quit();
    EXPECT_EQ(StoredText(), text);
}

TEST_F(RecordTest, LoadingFillsInAndResets)
{
    // The date is absent here and gets filled in, while the win count beside it stays at 4. The
    // unknown member and the null lists must not make the record unreadable.
    StoreText(R"({"guide_id":116,"dayWinCount":4,"extra":[1],"collectFull":null,"collectingTask":null})");
    Start();
    EXPECT_EQ(Record().resetRateTime, "2026-01-05");
    EXPECT_EQ(Record().dayWinCount, 4);
    EXPECT_THAT(Record().collectingTask, IsEmpty());

    // One day later the count is cleared, while the stored date stays as it was.
    options.date = std::chrono::year(2026) / 1 / 6;
    Start();
    EXPECT_EQ(Record().resetRateTime, "2026-01-05");
    EXPECT_EQ(Record().dayWinCount, 0);

    // A player who left at step 115 is put back to StartGame, and 40 in cash is raised to 100.
    StoreText(R"({"guide_id":115,"cash":40})");
    Start();
    EXPECT_EQ(Record().guide_id, GuideStep::StartGame);
    EXPECT_EQ(Record().cash, 100);
}

TEST_F(RecordTest, AnUnreadableRecordIsKeptAside)
{
    // Syntax is just one way to fail. Others are a wrong type, a fraction, 2147483648 as one more
    // than an int can hold, a key that is no number, and arrays nested 100,000 deep in a member
    // that the record does not have.
    const std::string texts[] = {
        R"({"cash":12)",
        "null",
        R"({"cash":"12"})",
        R"({"cash":1.5})",
        R"({"cash":2147483648})",
        R"({"collectFull":[true]})",
        R"({"collectingTask":{"x":{}}})",
        R"({"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + R"(,"y":1})",
    };
    for (const std::string& text : texts) {
        // Shortened, or the last text would put 200,000 brackets into the failure message.
        SCOPED_TRACE(text.substr(0, 40));
        Quit();
        // The first name for a record set aside is already taken, so the game has to choose the
        // next number and leave the older text alone.
        folder.Write(
            "prefs.json",
            nlohmann::json{{"BlackJackUserInfo", text}, {"BlackJackUserInfo.unreadable.1", "older"}}.dump());
        Start();
        EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("BlackJackUserInfo.unreadable.2")));
        EXPECT_EQ(StoredText(), NewPlayer);
        EXPECT_EQ(StoredText("BlackJackUserInfo.unreadable.1"), "older");
        EXPECT_EQ(StoredText("BlackJackUserInfo.unreadable.2"), text);
    }
}

TEST_F(RecordTest, WildValuesAreReportedAndTheGameGoesOn)
{
    UserInfo record = Veteran();
    // The values are wrong in meaning but right in type, so the record loads and play has to cope
    // with them. The added task even has a key that differs from its own id.
    record.hall_atlas_id = 77;
    record.dice_prog = 250;
    record.betChips = {-500, 7};
    record.collectingTask.insert(record.collectingTask.begin(), {Most, {.id = 3}});
    Start(record);
    EnterTable();
    EXPECT_THAT(console.TakeLines(),
                testing::AllOf(Contains(HasSubstr("out of range")), Contains(HasSubstr("unknown picture")),
                               Contains(HasSubstr("last bet"))));
    // The stored bet of -500 and 7 was not laid on the table, so there is nothing to deal on yet.
    EXPECT_FALSE(CanTap(Path::Deal));

    Deal({10, 7, 10, 10});
    Tap(Path::Stand);
    WaitFor(Path::Chip);
    // A bet of 100 on 20 against 17 wins 100. The dice fit 100 points of progress to a die: 250
    // and 20 more give two dice with 70 left over.
    EXPECT_EQ(Stored().cash, 2100);
    EXPECT_EQ(Record().dice, 3);
    EXPECT_EQ(Record().dice_prog, 70);
    // The three tasks of the veteran and the odd one, which is reported but not dropped.
    EXPECT_EQ(Stored().collectingTask.size(), 4);
}

TEST_F(RecordTest, CashAndDiceStopAtTheEndsOfTheirRange)
{
    UserInfo record = Veteran();
    // One below the top, so that any gain of two or more would overflow an int if it were simply
    // added.
    record.cash = record.dice = Most - 1;
    Start(record);
    UserData& user = *UserData::Instance;

    UserDataSystem::ShopBuyFirst(user, 5000, 10);
    UserDataSystem::WinCash(user, Most, true);
    UserDataSystem::CreditDiceProgress(user, 1000);
    game->Wait(1100);
    EXPECT_EQ(Text("UIHall/cash/txtNum"), "2,147,483,647");
    EXPECT_EQ(Record().dice, Most);
    // The amount is passed as 64 bits. Cut down to an int it would turn negative, and a negative
    // bet would look affordable.
    EXPECT_FALSE(UserDataSystem::BetCash(user, int64_t{Most} + 1));

    // Leaves 300, so the loss of 500 that follows has to stop at 0 and not go below it.
    EXPECT_TRUE(UserDataSystem::BetCash(user, Most - 300));
    UserDataSystem::MapEventChangeCoin(user, -500);
    EXPECT_EQ(Stored().cash, 0);
}

// A kill at any save must leave the record as it was before, or after some whole purchases.
TEST_F(RecordTest, APurchaseIsStoredWholeOrNotAtAll)
{
    // The cash and dice are the change that one purchase makes, with a cost as a negative number.
    // Three dice at 500 coins take 2000 down to 500 and one die up to four.
    struct Purchase {
        const char* name;
        const char* window;
        const char* buy;
        int times;
        int cash;
        int dice;
    };
    const Purchase purchases[] = {
        {"a die for coins", "UIHall/dice/btnAdd", "UIShop/diceList/0/btnBuy", 3, -500, 1},
        {"the first pack", "UIHall/btnFirstPay", "UIFirstPay/btnBuy", 1, 20'000, 10},
    };
    for (const Purchase& purchase : purchases) {
        SCOPED_TRACE(purchase.name);
        Start(Veteran());
        Tap(purchase.window);
        // Holds the record before the first purchase and after each one. A save made between
        // taking the coins and adding the die would match none of these texts.
        std::vector<std::string> whole = {StoredText()};
        saves.clear();
        // The hook goes with the game it was set on, so it is set again after each start.
        WatchSaves();
        for (int time = 0; time < purchase.times; ++time) {
            Tap(purchase.buy);
            Tap("UIReward/btnCollect");
            whole.push_back(StoredText());
        }

        EXPECT_THAT(saves, testing::Each(testing::AnyOfArray(whole)));
        EXPECT_EQ(Stored().cash, Veteran().cash + purchase.times * purchase.cash);
        EXPECT_EQ(Stored().dice, Veteran().dice + purchase.times * purchase.dice);
    }
}

TEST_F(RecordTest, PiecesMoveBetweenThePoolAndTheirPicture)
{
    Start(Veteran());
    UserData& user = *UserData::Instance;
    EXPECT_EQ(UserDataSystem::LostRandomAtlas(user), 0);

    UserDataSystem::DropPuzzle(user, 10023);
    UserDataSystem::DropPuzzle(user, 10023);
    // The second drop of the same piece adds nothing. Index 1 is picture 10020 in the veteran's
    // tasks.
    EXPECT_THAT(Stored().collectingTask[1].second.collectAtlas, ElementsAre(10023));
    EXPECT_EQ(UserDataSystem::LostRandomAtlas(user), 10023);
    EXPECT_FALSE(UserDataSystem::LostPuzzle(user, 10024));
    EXPECT_TRUE(UserDataSystem::LostPuzzle(user, 10023));
    // Three pictures of nine pieces, so the lost piece is back in the pool.
    EXPECT_EQ(user.randomAtlas.size(), 27);

    // Refused, as the picture is not complete yet.
    UserDataSystem::SetHallAtlasId(user, 10020);
    EXPECT_EQ(Record().hall_atlas_id, 0);
    for (int piece = 10021; piece <= 10029; ++piece) {
        UserDataSystem::DropPuzzle(user, piece);
    }
    EXPECT_THAT(Stored().collectFull, ElementsAre(10020));
    // The nine pieces now belong to a finished picture, from which none can be lost.
    EXPECT_EQ(UserDataSystem::LostRandomAtlas(user), 0);

    UserDataSystem::DropPuzzle(user, 10041);
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("DropPuzzle:10041")));
}

TEST_F(RecordTest, AGroupLeftCompleteIsFollowedAtLoadAndAtTheTable)
{
    UserInfo record = Veteran();
    // The three pictures are finished but still stand as the tasks. Loading must move on to the
    // next three, whatever order they were finished in.
    record.collectFull = {10020, 10030, 10010};
    Start(record);
    EXPECT_THAT(UserDataSystem::GetCollectingTask(*UserData::Instance), ElementsAre(10040, 10050, 10060));

    // Loops over a copy, because dropping a piece takes it out of the pool that would otherwise be
    // walked.
    for (const int piece : std::vector(UserData::Instance->randomAtlas)) {
        UserDataSystem::DropPuzzle(*UserData::Instance, piece);
    }
    EnterTable();
    EXPECT_EQ(Stored().collectingTask.at(0).first, 10070);
    EXPECT_EQ(Text("UIGamePlay/txtDebris"), "0/27");
}

}

}
