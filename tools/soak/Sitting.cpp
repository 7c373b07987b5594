#include "app/record/GuideStep.h"
#include "app/record/UserData.h"
#include "app/record/UserInfoJson.h"
#include "engine/platform/Preferences.h"
#include "soak/Require.h"
#include "soak/Trials.h"
#include "soak/play/Census.h"
#include "soak/play/Gambler.h"
#include "support/TemporaryFolder.h"
#include "ui/gameplay/UIGamePlay.h"

namespace Orvo {

namespace {

constexpr Gambler::Mood Brisk{.patience = 20};
constexpr int Censuses = 10;
// Counted from the end of the first shoe, when everything has been used once.
constexpr int WarmUpHands = 80;
constexpr int64_t SpareBytes = 48 << 10;

// Rich enough never to be sent to the shop.
void StoreRichPlayer(const std::filesystem::path& path)
{
    UserInfo record{.cash = 100'000'000, .dice = 1'000'000, .guide_id = GuideStep::Finished};
    for (const int id : {10010, 10020, 10030}) {
        record.collectingTask.emplace_back(id, AtlasInfo{.id = id});
    }
    DataFolder folder(path);
    Preferences preferences(folder);
    preferences.SetString(UserData::PlayerPrefsName, ToJson(record));
    preferences.Flush();
}

// At a call for bets, with nothing else going on.
Census CountAtRest(Gambler& gambler, GameDriver& game)
{
    const UIGamePlay& table = *OpenWindow<UIGamePlay>();
    while (!table.betPanel->visible || table.IsPlayingDice || game.Windows().size() > 1) {
        if (table.betPanel->visible && game.Windows().size() == 1) {
            gambler.Pause(1);
        } else {
            gambler.Move(Brisk, Controls::Aim::Advance);
        }
    }
    gambler.Pause(ScriptedBackend::FramesPerSecond);
    return Census::Take(game);
}

}

void Trials::SitThrough(uint32_t seed, int hands)
{
    const TemporaryFolder folder;
    StoreRichPlayer(folder.Path());
    Luck luck(seed);
    Tally tally;
    WatchedGame watched({.dataFolder = folder.Path(), .sync = DataFolder::Sync::Skip}, seed, tally);
    Gambler gambler(watched, luck);
    GameDriver& game = watched.Game();

    // The list of the bet's chips keeps its items for reuse, so it is filled once beyond any later bet.
    constexpr int MostChips = 40;
    while (!game.TryFind("UIGamePlay") || !game.Get("UIGamePlay/btn5").reachable) {
        gambler.Move(Brisk, Controls::Aim::Advance);
    }
    for (int chip = 0; chip < MostChips; ++chip) {
        game.Tap("UIGamePlay/btn5");
    }
    game.Tap("UIGamePlay/btn_clear");

    std::optional<Census> first;
    for (int count = 0; count <= Censuses; ++count) {
        while (tally.hands < WarmUpHands + hands * count / Censuses) {
            gambler.Move(Brisk);
        }
        const Census census = CountAtRest(gambler, game);
        fmt::print("{} hands, {} rolls: {} entities, {} objects, {} bytes\n", tally.hands, tally.rolls,
                   census.entities, census.objects, census.bytes);
        first = first.value_or(census);
        census.RequireNoGrowthSince(*first, SpareBytes);
    }
    watched.Quit();
}

}
