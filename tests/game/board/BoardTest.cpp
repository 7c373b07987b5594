/*
 * Plays the board game through the windows: rolling the dice, moving the token round a lap of 50
 * nodes, and the coins or picture pieces that a node gives or takes. A test either taps the dice
 * and lets the token travel, or calls Land to open a landing of its choice without a move. Both
 * ways end in FinishLanding, because a landing covers the dice and the next roll needs them free.
 * Results are read from the windows, from the record in memory and from the stored record.
 */
#include "app/DataMgr.h"
#include "app/EventCMD.h"
#include "app/Steps.h"
#include "app/config/Tables.h"
#include "app/record/UserDataSystem.h"
#include "board/MapComponentSystem.h"
#include "engine/assets/types/Sprite.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/attachments/Animator.h"
#include "game/GameFixture.h"
#include "ui/gameplay/UIGamePlay.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <set>

namespace Orvo {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BoardTest : public GameFixture {
protected:
    void SitDown()
    {
        UserInfo record = Veteran();
        // Enough for the longest test, which rolls until every picture is complete.
        record.dice = 10'000;
        Start(record);
        EnterTable();
    }

    static UIGamePlay& Window() { return *OpenWindow<UIGamePlay>(); }

    // Opens the landing window with a made-up node, so the token stays where it is and no die is
    // spent. After the wait the window with the result, if there is one, can be read.
    void Land(int item, int value)
    {
        UIManageSystem::ShowUI(*UIManage::Instance, WindowId::UIMapEvent,
                               {MapNode{.item_id = item, .item_value = value}});
        EXPECT_FALSE(CanTap(Path::Dice));
        game->Wait(2100);
    }

    // Waits out the move and the landing, then closes whichever result window came up. A node
    // without an item opens none, and then there is nothing to tap. A coin window that shows no
    // collect button is closed by its background.
    void FinishLanding()
    {
        WaitUntil([&] { return !Window().IsPlayingDice && !IsOpen("UIMapEvent"); }, "the landing");
        if (IsOpen("UIMapAtlas")) {
            Tap("UIMapAtlas/btnMid");
        } else if (IsOpen("UIMapCoin")) {
            Tap(game->Get("UIMapCoin/btnCollect").shown ? "UIMapCoin/btnCollect" : "UIMapCoin/bg");
        }
    }

    // The place along the lap, in nodes from the middle of node 1, that lies under this x of the board.
    static std::optional<float> PlaceAt(const MapComponent& board, float x)
    {
        for (size_t i = 0; i < board.mapList.size(); ++i) {
            const Widget& node = *board.mapList[i];
            // The share of the node's width that lies left of x. Places grow as x falls: in
            // mapList[3] a share of 0.5 gives 3, the node's middle, and a share of 0.25 gives
            // 3.25.
            const float share = (x - board.mapRoot->position.x - node.position.x) / node.Size().x;
            if (share >= 0 && share <= 1) {
                return static_cast<float>(i) + 0.5f - share;
            }
        }
        // No node covers this x, which the callers treat as a gap in the strip.
        return std::nullopt;
    }

    static float TokenPlace(const MapComponent& board)
    {
        return PlaceAt(board, board.localImg->position.x + board.localImg->Size().x / 2).value();
    }
};

TEST_F(BoardTest, TheTokenMovesByTheDiceOverAStripWithoutGapsOrJumps)
{
    options.screen = Shapes[2];
    SitDown();
    const auto face = [](const Handle<SceneObject>& die) {
        // The name of the animator's state ends in the digit of the face.
        return die->Get<Animator>().State().back() - '0';
    };

    int node = 1;
    for (int roll = 0; roll < 40; ++roll) {
        SCOPED_TRACE(roll);
        const int dice = Record().dice;
        Tap(Path::Dice);
        Tap(Path::Dice);
        // The second tap comes while the dice are already rolling and must not spend another die.
        EXPECT_EQ(Record().dice, dice - 1);
        // Nodes count from 1 to 50, hence the shift by one around the remainder. From node 48 a
        // roll of 7 gives (48 + 7 - 1) % 50 + 1 = 5.
        node = (node + face(Window().objDice1) + face(Window().objDice2) - 1) % 50 + 1;

        // One move in seven has a frame that stalls.
        for (int frame = 0; Window().IsPlayingDice; ++frame) {
            const bool stalls = roll % 7 == 0 && frame == 170;
            const float before = TokenPlace(*Window().mMapBigComponent);
            game->GetBackend().AdvanceClock(std::chrono::seconds(stalls ? 4 : 0));
            game->RunFrame();
            // The remainder makes a step over the end of the lap count as short: from 49.4 to -0.4
            // is 0.2, not 49.8. A stalled frame may finish the whole move, at most 12 nodes, while
            // any other frame moves the token by less than a quarter of a node.
            ASSERT_LT(std::abs(std::remainder(TokenPlace(*Window().mMapBigComponent) - before, 50)),
                      stalls ? 13 : 0.25);
            for (const auto& board : {Window().mMapComponent, Window().mMapBigComponent}) {
                for (int x = 0; x <= static_cast<int>(board->mPanel->Size().x); x += 100) {
                    ASSERT_TRUE(PlaceAt(*board, static_cast<float>(x))) << "a gap at " << x;
                }
            }
        }

        EXPECT_EQ(game->State()["node"], node);
        // Place 0 is the middle of node 1, so the token rests at node - 1 on both boards.
        EXPECT_NEAR(TokenPlace(*Window().mMapBigComponent), node - 1, 0.01);
        EXPECT_NEAR(TokenPlace(*Window().mMapComponent), node - 1, 0.01);
        EXPECT_EQ(IsOpen("UIMapEvent"), DataMgr::tables->TbMapNode.Get(node).item_id != 0);
        FinishLanding();
    }
}

TEST_F(BoardTest, TheDiceComeToRestOnTheFacesThatTheTokenMovesBy)
{
    SitDown();
    // The face of which most is seen in the left or the right half of the dice's picture.
    const auto facesShown = [&] {
        const DrawList& list = game->GetEngine().BuildDrawList({options.screen.width, options.screen.height});
        // For each half the largest area so far and its face. Pairs compare by area first, so
        // std::max keeps the face that is seen most.
        std::array<std::pair<float, int>, 2> largest{};
        for (const DrawBatch& item : list.Items()) {
            const std::string name = item.paint.sprite != nullptr ? item.paint.sprite->name : "";
            // The shadow shares the prefix but its name ends in no digit.
            if (name.starts_with("die_") && name != "die_shadow") {
                // The first triangle is half of the face.
                const auto corners = list.Vertices().subspan(item.first, 3);
                const glm::vec2 a = corners[1].position - corners[0].position;
                const glm::vec2 b = corners[2].position - corners[0].position;
                auto& die =
                    largest[item.bounds.Centre().x * 2 < static_cast<float>(options.screen.width) ? 0 : 1];
                // The cross product of two sides is twice the triangle's area, which is the area
                // of the whole face.
                die = std::max(die, {std::abs(a.x * b.y - a.y * b.x), name.back() - '0'});
            }
        }
        return std::array{largest[0].second, largest[1].second};
    };

    // Until each die has shown each face.
    std::set<std::pair<int, int>> seen;
    // Two dice with six faces make twelve pairs of die and face. The limit ends the test if a face
    // never turns up.
    for (int roll = 0; seen.size() < 12; ++roll) {
        ASSERT_LT(roll, 100);
        const int node = game->State()["node"];
        Tap(Path::Dice);
        game->Wait(1900);
        const auto [left, right] = facesShown();
        seen.insert({{0, left}, {1, right}});
        FinishLanding();
        // The faces come from the drawn picture here, not from the animator, so this ties what the
        // player sees to the distance moved.
        ASSERT_EQ(game->State()["node"], (node + left + right - 1) % 50 + 1) << left << " and " << right;
    }
}

TEST_F(BoardTest, CoinLandingsChangeTheCashWhenTapped)
{
    SitDown();
    Land(MapNode::CoinItem, 1500);
    EXPECT_EQ(Text("UIMapCoin/txtNum"), "1500");
    // The panel still shows the cash from before the landing; the 1500 are added when the window
    // is tapped.
    EXPECT_EQ(Text("UIMapCoin/scorePanel/txtNum"), "2,000");
    EXPECT_FALSE(CanTap(Path::Dice));
    FinishLanding();
    EXPECT_EQ(Stored().cash, 3500);

    Land(MapNode::CoinItem, -4000);
    EXPECT_EQ(Text("UIMapCoin/txtPay"), "PAY   -4000");
    FinishLanding();
    // 3500 - 4000 would be negative, and the cash stops at zero.
    EXPECT_EQ(Stored().cash, 0);
    EXPECT_THAT(game->Windows(), ElementsAre("UIGamePlay"));
}

TEST_F(BoardTest, PieceLandingsChangeTheRecordAsTheyOpen)
{
    SitDown();
    Land(MapNode::PuzzleItem, -1);
    // With no piece to lose, the landing closes by itself and opens no result.
    EXPECT_THAT(game->Windows(), ElementsAre("UIGamePlay"));

    const auto piecesInHeader = [] {
        int shown = 0;
        for (const auto& [id, puzzle] : Window().puzzleComs) {
            shown += std::ranges::count_if(puzzle.pieces,
                                           [](const auto& piece) { return piece->Owner().IsActive(); });
        }
        return shown;
    };

    Land(MapNode::PuzzleItem, 1);
    EXPECT_EQ(Text("UIMapAtlas/txtCollect"), "COLLECT 1/9");
    EXPECT_EQ(UserDataSystem::GetCollectTotalNum(*UserData::Instance), 1);
    EXPECT_FALSE(CanTap(Path::Dice));
    // The record already counts the piece, but the header shows it only once the window has
    // closed.
    EXPECT_EQ(piecesInHeader(), 0);
    FinishLanding();
    EXPECT_EQ(Text("UIGamePlay/txtDebris"), "1/27");
    EXPECT_EQ(piecesInHeader(), 1);

    Land(MapNode::PuzzleItem, -1);
    EXPECT_EQ(Text("UIMapAtlas/btnMid"), "RETURN");
    FinishLanding();
    EXPECT_EQ(piecesInHeader(), 0);
}

TEST_F(BoardTest, RollingCompletesAllFifteenPicturesAndGoesOn)
{
    SitDown();
    while (!Record().collectingTask.empty()) {
        // Each roll spends one of the 10,000 dice, so this stops a loop that would never complete
        // the pictures.
        ASSERT_GT(Record().dice, 9000);
        Tap(Path::Dice);
        FinishLanding();
    }
    // The set drops duplicates, so fifteen different pictures are needed.
    EXPECT_EQ(std::set(Record().collectFull.begin(), Record().collectFull.end()).size(), 15);
    EXPECT_FALSE(game->Get("UIGamePlay/puzzle_1").shown);

    Start();
    EnterTable();
    // With everything collected, a restart must not hand out new pictures, and a landing on a
    // piece must still end.
    EXPECT_THAT(Record().collectingTask, IsEmpty());
    Land(MapNode::PuzzleItem, 1);
    FinishLanding();
    Tap(Path::Dice);
    FinishLanding();
    EXPECT_THAT(game->Windows(), ElementsAre("UIGamePlay"));
}

TEST_F(BoardTest, LeavingAtAnyMomentOfARollOrALandingLeavesNothingBehind)
{
    SitDown();
    Tap(Path::Dice);
    LeaveTable();
    game->RunFrame();
    // Counted after a first visit with a roll, so that whatever such a visit leaves loaded is part
    // of the baseline.
    const int objects = game->ObjectCount();

    std::set<std::string> interrupted;
    for (int64_t moment = 0; moment < 11'000; moment += 200) {
        SCOPED_TRACE(moment);
        EnterTable();
        Tap(Path::Dice);
        game->Wait(moment);
        interrupted.insert(game->Windows().back());

        // A landing covers the menu, so the command is given directly.
        Publish(*UserData::Instance, EventCMD::ExitGameScene{});
        // Gives steps that were still pending time to run, so that one which outlived the table
        // would show up.
        game->Wait(2500);
        EXPECT_THAT(game->Windows(), ElementsAre("UIHall"));
        EXPECT_EQ(game->ObjectCount(), objects);
    }
    // Shows that the moments reached the roll, the landing and both kinds of result. The set sorts
    // the names, hence the order.
    EXPECT_THAT(interrupted, ElementsAre("UIGamePlay", "UIMapAtlas", "UIMapCoin", "UIMapEvent"));
}

}

}
