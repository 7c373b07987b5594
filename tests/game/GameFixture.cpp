/*
 * Drives one game at a time on behalf of a test: it writes the preferences file, launches the game
 * on it and plays through widget paths while time advances frame by frame. Tap, WaitFor and the
 * table helpers come down to WaitUntil, which runs frames until its condition holds or throws.
 * Store and Launch quit a running game first, so two games never share the folder. Waiting,
 * tapping and reading texts need a launched game.
 */
#include "game/GameFixture.h"

#include "app/record/GuideStep.h"
#include "app/record/UserInfoJson.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Orvo {

namespace {
constexpr int64_t LongestWaitMs = 30'000;
}

UserInfo GameFixture::Veteran()
{
    return {.cash = 2000,
            .dice = 1,
            .guide_id = GuideStep::Finished,
            .isRate = true,
            .resetRateTime = "2026-01-05",
            .collectingTask = {{10010, {.id = 10010}}, {10020, {.id = 10020}}, {10030, {.id = 10030}}}};
}

void GameFixture::Store(const UserInfo& record)
{
    StoreText(ToJson(record));
}

void GameFixture::StoreText(std::string_view record)
{
    // Quitting can still save the old record, so it has to come before the new text or it would
    // overwrite it.
    Quit();
    folder.Write("prefs.json", nlohmann::json{{UserData::PlayerPrefsName, record}}.dump());
}

std::string GameFixture::StoredText(std::string_view key) const
{
    const auto value = nlohmann::json::parse(std::ifstream(folder.Path() / "prefs.json")).at(key);
    // A string comes back without its quotes, anything else as JSON text.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

UserInfo GameFixture::Stored() const
{
    return ParseUserInfo(StoredText());
}

void GameFixture::WatchSaves()
{
    game->GetBackend().Data().beforeWrite = [this](std::string_view content) {
        const auto prefs = nlohmann::json::parse(content);
        // The record sits in the preferences as a string of JSON, so its own text is what gets
        // kept. A write without a record adds nothing.
        if (const auto record = prefs.find(UserData::PlayerPrefsName); record != prefs.end()) {
            saves.push_back(record->get<std::string>());
        }
    };
}

void GameFixture::Launch()
{
    Quit();
    game.emplace(options, seed, contentFolder);
}

void GameFixture::Start()
{
    Launch();
    WaitUntil([&] { return IsOpen("UIHall"); }, "the hall");
}

void GameFixture::Start(const UserInfo& record)
{
    Store(record);
    Start();
}

void GameFixture::Quit()
{
    if (game) {
        EXPECT_EQ(game->Quit(), 0);
        game.reset();
    }
}

int64_t GameFixture::WaitUntil(const std::function<bool()>& condition, std::string_view what)
{
    const int64_t start = game->Time();
    while (!condition()) {
        // The limit counts the game's milliseconds, not real ones. A condition that already holds
        // returns 0 without running a frame.
        if (game->Time() - start > LongestWaitMs) {
            throw Exception(fmt::format("waited in vain for {} with {} open", what, game->Windows()));
        }
        game->RunFrame();
    }
    return game->Time() - start;
}

int64_t GameFixture::WaitFor(std::string_view path)
{
    return WaitUntil([&] { return CanTap(path); }, path);
}

void GameFixture::Tap(std::string_view path)
{
    WaitFor(path);
    game->Tap(path);
}

bool GameFixture::CanTap(std::string_view path)
{
    const Handle<Widget> widget = game->TryFind(path);
    return widget && game->IsReachable(*widget);
}

bool GameFixture::IsOpen(std::string_view window)
{
    return std::ranges::count(game->Windows(), window) != 0;
}

std::string GameFixture::Text(std::string_view path)
{
    return game->Get(path).text;
}

void GameFixture::EnterTable()
{
    Tap(Path::StartGame);
    WaitFor(Path::Chip);
}

void GameFixture::LeaveTable()
{
    Tap("UIGamePlay/btnMenu");
    Tap("UIGamePlay/btn_exit");
}

void GameFixture::Deal(std::vector<int> shoe, std::vector<std::string> chips)
{
    WaitFor(Path::Chip);
    // Chips may already lie on the table. With none to clear the button may be out of reach, and
    // an unconditional Tap would wait in vain and throw.
    if (CanTap("UIGamePlay/btn_clear")) {
        Tap("UIGamePlay/btn_clear");
    }
    for (const std::string& chip : chips) {
        Tap("UIGamePlay/betPanel/" + chip);
    }
    // The shoe must be stacked before the tap that deals from it.
    game->Stack(shoe);
    Tap(Path::Deal);
}

}
