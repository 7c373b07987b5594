/*
 * Drives the game through the text commands of the playtest protocol, within this process and in
 * virtual time. Start puts a game into the hall from a fixed record, Do runs a command that must
 * succeed, and TapAndWait and Deal build on it. Tests that expect a refusal call Execute directly.
 * Answers are compared as JSON, so a change to a field, a default or the length of an animation
 * can show up here.
 */
#include "engine/base/ReadFile.h"
#include "engine/ui/Stage.h"
#include "playtest/GameDriver.h"
#include "support/ConsoleCapture.h"
#include "support/TemporaryFolder.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace Orvo {
namespace {

using Json = nlohmann::ordered_json;
using testing::HasSubstr;

class ProtocolTest : public testing::Test {
protected:
    // In the hall, as a player who has finished the tutorial.
    void Start(uint32_t seed = 1)
    {
        // The old game goes first, so nothing it does at its end can touch the prefs written next.
        game.reset();
        data.Write("prefs.json", Json{{"BlackJackUserInfo", R"({"cash": 5000, "guide_id": 116})"}}.dump());
        game.emplace(ScriptedOptions{.dataFolder = data.Path()}, seed);
        Do("wait 4000");
    }

    Json Do(std::string_view line)
    {
        Json answer = game->Execute(line);
        EXPECT_EQ(answer["ok"], true) << line << ": " << answer;
        return answer;
    }

    void TapAndWait(const std::string& path, int milliseconds = 1500)
    {
        // A tap on something covered is still answered with ok, so only hit tells that it arrived.
        EXPECT_EQ(Do("tap " + path)["hit"], true) << path;
        game->Wait(milliseconds);
    }

    void Deal()
    {
        // The bet of 100 needs no wait, but the deal takes 7 seconds of game time to play out.
        TapAndWait("UIGamePlay/btn100", 0);
        TapAndWait("UIGamePlay/btn_deal", 7000);
    }

    // Members are destroyed in reverse order, so the game ends while its data folder and the
    // capture are still there.
    ConsoleCapture console;
    TemporaryFolder data;
    std::optional<GameDriver> game;
};

TEST_F(ProtocolTest, ABadLineIsAnsweredAndChangesNothing)
{
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"", "a command"},
        {"jump", "unknown command"},
        {"wait", "milliseconds"},
        {"wait -1", "-1"},
        {"wait 10s", "10s"},
        {"wait 99999999999999999999", "999"},
        {"wait 10 20", "unexpected"},
        {"touch 1", "y coordinate"},
        {"touch nan 1", "nan"},
        {"drag 1 2 3 4", "milliseconds"},
        {"focus 2", "0 or 1"},
        {"tap", "a path"},
        {"tap UIShop/btnTab", "no window \"UIShop\""},
        {"tap UIHall/", "no \"\""},
        {"get UIHall/lost/btnHome", "no \"lost\""},
        {"stack", "value"},
        {"stack 10", "away from the table"},
        {"shot /no/such/folder/a.png", "/no/such/folder/a.png"},
        {"quit now", "unexpected"},
    };
    Start();
    // Reading the state empties its list of sounds. This first read takes those of the start, or
    // the two states compared would differ without any fault of a bad line.
    Do("state");
    const Json before = Do("state");
    for (const auto& [line, error] : cases) {
        const Json answer = game->Execute(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_THAT(answer.value("error", ""), HasSubstr(error)) << line;
    }
    EXPECT_EQ(Do("state"), before);
}

TEST_F(ProtocolTest, TouchesGoThroughWhatIsOnTop)
{
    Start();
    const Json rect = Do("get UIHall/btnFirstPay")["rect"];
    // A rect is x, y, width and height, so one of 100, 200, 80, 40 is touched at its centre, 140,
    // 220.
    Do("touch " + std::to_string(rect[0].get<double>() + rect[2].get<double>() / 2) + " " +
       std::to_string(rect[1].get<double>() + rect[3].get<double>() / 2));
    EXPECT_EQ(Do("state")["windows"], (Json{"UIHall", "UIFirstPay"})) << "its mask is not a window";

    const Json covered = Do("get UIHall/btnHome");
    EXPECT_EQ(covered["shown"], true);
    EXPECT_EQ(covered["reachable"], false);
    // The button is shown but lies under the other window. The tap must miss it, and a second
    // later there must still be no table.
    EXPECT_EQ(Do("tap UIHall/btnHome")["hit"], false);
    Do("wait 1000");
    EXPECT_EQ(Do("state")["table"], nullptr);
}

TEST_F(ProtocolTest, FocusTellsTheGameOfEachChangeWithinTheCommand)
{
    Start();
    std::vector<bool> told;
    Engine& engine = game->GetEngine();
    engine.focusChanged.Add(engine.Ui().Root(), [&](bool focused) { told.push_back(focused); });
    for (const char* line : {"focus 1", "focus 0", "focus 0", "focus 1"}) {
        Do(line);
    }
    // Four commands give two calls: the game starts focused, so the first "focus 1" changes
    // nothing, nor does the repeated "focus 0". No wait comes between, so the calls were made
    // within the commands.
    EXPECT_THAT(told, testing::ElementsAre(false, true));
}

TEST_F(ProtocolTest, NumbersPickItemsAndADragScrollsThem)
{
    Start();
    TapAndWait("UIHall/btnCollect");
    const std::string list = "UICollect/list/list";
    const size_t count = Do("get " + list)["children"].size();
    const std::string last = list + "/" + std::to_string(count - 1);
    // Items count from 0: of 12 children the last is 11, and 12 is refused.
    EXPECT_EQ(game->Execute("get " + list + "/" + std::to_string(count))["ok"], false);
    EXPECT_EQ(Do("get " + last)["reachable"], false);

    const int64_t start = game->Time();
    Do("drag 375 1000 375 300 200");
    // The drag itself moves the clock by its 200 ms, give or take one for rounding. The later wait
    // lets the list come to rest.
    EXPECT_NEAR(game->Time() - start, 200, 1);
    Do("wait 3000");
    EXPECT_EQ(Do("get " + last)["reachable"], true);
}

TEST_F(ProtocolTest, StateFollowsAStackedRound)
{
    Start();
    EXPECT_EQ(Do("state")["node"], nullptr);
    TapAndWait("UIHall/btnHome", 4000);
    // The player gets the first 8, the dealer 10, the player 8, the dealer 7. After the split, the
    // 2 goes to the second hand and the 11 to the first.
    Do("stack 8 10 8 7 2 11");

    std::string tooMany = "stack";
    for (int card = 0; card < 33; ++card) {
        tooMany += " 5";
    }
    // Neither 33 cards nor a card of 12 is accepted, and the refusals must leave the six stacked
    // cards as they are, since the deal below uses them.
    EXPECT_EQ(game->Execute(tooMany)["ok"], false);
    EXPECT_EQ(game->Execute("stack 5 12")["ok"], false);

    Deal();
    TapAndWait("UIGamePlay/btnSplit", 5000);
    const Json state = Do("state");
    EXPECT_EQ(state["table"], Json::parse(R"({"dealer": [10, 7], "hands": [
        {"cards": [8, 11], "bet": 100, "insurance": 0}, {"cards": [8, 2], "bet": 100, "insurance": 0}]})"));
    // The bet and the split cost 100 each, which leaves 4800 of the 5000 in the prefs.
    EXPECT_EQ(state["record"]["cash"], 4800);
    EXPECT_EQ(state["node"], 1);
    EXPECT_NE(state["sounds"], Json::array());
    EXPECT_EQ(Do("state")["sounds"], Json::array());
}

TEST_F(ProtocolTest, TheSameSeedGivesTheSameRunAndTheSamePicture)
{
    const auto play = [&](uint32_t seed) {
        Start(seed);
        TapAndWait("UIHall/btnHome", 4000);
        Deal();
        // The space in the name requires shot to take the rest of the line as its path. Each run
        // overwrites the file, so the content is returned, not the path.
        const std::filesystem::path file = data.Path() / "a shot.png";
        Do("shot " + file.string());
        return std::pair(Do("state"), ReadFile(file));
    };
    const auto [state, picture] = play(5);
    const auto [sameState, samePicture] = play(5);
    EXPECT_EQ(sameState, state);
    EXPECT_THAT(picture, testing::StartsWith("\x89PNG"));
    EXPECT_TRUE(samePicture == picture);
    // Without this a game that ignored its seed would pass. It relies on seeds 5 and 6 dealing
    // different cards.
    EXPECT_NE(play(6).first["table"], state["table"]);
}

}
}
