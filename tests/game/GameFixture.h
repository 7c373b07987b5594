#pragma once

#include "app/record/UserData.h"
#include "playtest/GameDriver.h"
#include "support/ConsoleCapture.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>

namespace Orvo {

// The real game with its real assets on the virtual clock. A test fails on any logged error that it has not
// taken from `console`. Whatever cannot be done, a tap that misses or a wait that never ends, throws.
class GameFixture : public testing::Test {
protected:
    static constexpr Screen Shapes[] = {{750, 1334}, {1080, 2340}, {1536, 2048}};

    // A player past the tutorial who is not asked for a rating.
    static UserInfo Veteran();

    // Writes the preferences anew, with this record or text in them.
    void Store(const UserInfo& record);
    void StoreText(std::string_view record);
    // What a kill would leave at this moment.
    [[nodiscard]] std::string StoredText(std::string_view key = UserData::PlayerPrefsName) const;
    [[nodiscard]] UserInfo Stored() const;
    // Until the game quits, puts the record of each save into `saves`: what a kill right after it would
    // leave, since the file is replaced whole.
    void WatchSaves();

    // Quits the game if it runs, and starts it on the same data: to the first frame, or to the hall.
    void Launch();
    void Start();
    void Start(const UserInfo& record);
    void Quit();

    // Returns the milliseconds that it took.
    int64_t WaitUntil(const std::function<bool()>& condition, std::string_view what);
    int64_t WaitFor(std::string_view path);
    // Waits until the widget can be reached.
    void Tap(std::string_view path);
    [[nodiscard]] bool CanTap(std::string_view path);
    [[nodiscard]] bool IsOpen(std::string_view window);
    [[nodiscard]] std::string Text(std::string_view path);
    [[nodiscard]] static UserInfo& Record() { return UserData::Instance->userInfo; }

    // From the hall to the first call for bets, and back from anywhere at the table.
    void EnterTable();
    void LeaveTable();
    // Bets chips such as "btn100" on a shoe that begins with these values.
    void Deal(std::vector<int> shoe, std::vector<std::string> chips = {"btn100"});

    ConsoleCapture console;
    std::vector<std::string> saves;
    TemporaryFolder folder;
    ScriptedOptions options{.dataFolder = folder.Path(), .sync = DataFolder::Sync::Skip};
    uint32_t seed = GameDriver::DefaultSeed;
    // Empty for the content that was built.
    std::filesystem::path contentFolder;
    std::optional<GameDriver> game;
};

// The paths that most tests need.
namespace Path {
inline constexpr const char* StartGame = "UIHall/btnHome";
inline constexpr const char* Chip = "UIGamePlay/betPanel/btn100";
inline constexpr const char* Deal = "UIGamePlay/btn_deal";
inline constexpr const char* Hit = "UIGamePlay/btnHit";
inline constexpr const char* Stand = "UIGamePlay/btnStand";
inline constexpr const char* Double = "UIGamePlay/btnDouble";
inline constexpr const char* Split = "UIGamePlay/btnSplit";
inline constexpr const char* Insure = "UIGamePlay/insuredPanel/btnBuy";
inline constexpr const char* Decline = "UIGamePlay/insuredPanel/btnCancel";
inline constexpr const char* Dice = "UIGamePlay/btnDice";
}

}
