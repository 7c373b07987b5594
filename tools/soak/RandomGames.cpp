#include "app/record/UserData.h"
#include "engine/text/GlyphAtlas.h"
#include "soak/Require.h"
#include "soak/Trials.h"
#include "soak/play/Census.h"
#include "soak/play/Gambler.h"
#include "support/TemporaryFolder.h"

#include <fmt/ranges.h>

#include <map>

namespace Orvo {

namespace {

constexpr int Second = ScriptedBackend::FramesPerSecond;
constexpr int Minute = 60 * Second;
constexpr int Hour = 60 * Minute;

constexpr Screen Shapes[] = {{750, 1334}, {1080, 2340}, {1536, 2048}};
// The longest is enough to complete every picture.
constexpr int PlayerLives[] = {3 * Minute, 5 * Minute, 10 * Minute, 10 * Minute, 30 * Minute, 3 * Hour};
constexpr int LongestRuns[] = {20 * Second, 3 * Minute, 10 * Minute, Hour};
constexpr int LongestMoods[] = {5 * Second, 30 * Second, 2 * Minute};
constexpr int CensusPercent = 10;

// For the pools, lists and caches that grow to the most that was ever asked of them.
constexpr int64_t SpareBytes = 256 << 10;
// The glyph atlas may fill up, which would hide a small leak; so only every other player looks.
constexpr int64_t GlyphBytes =
    sizeof(Pixel) * GlyphAtlas::PageSide * GlyphAtlas::PageSide * (GlyphAtlas::MaxPages + 2);

// What stays with a player from one run of the game to the next.
struct Life {
    Luck luck;
    bool looks = false;
    ScriptedOptions options;
    // The first census in the hall, by the picture that hangs there.
    std::map<int, Census> baselines;
};

void CountInHall(Gambler& gambler, GameDriver& game, Life& life)
{
    gambler.GoHome();
    gambler.Pause(Second);
    const Census census = Census::Take(game);
    const auto first = life.baselines.try_emplace(UserData::Instance->userInfo.hall_atlas_id, census).first;
    census.RequireNoGrowthSince(first->second, SpareBytes + (life.looks ? GlyphBytes : 0));
}

// Quits wherever the time runs out, also on the loading screen. Gives the number of pieces held then.
size_t PlayOneRun(Life& life, int64_t frames, Tally& tally)
{
    Luck& luck = life.luck;
    const ScriptedOptions& options = life.options;
    WatchedGame watched(options, luck.Seed(), tally);
    Gambler gambler(watched, luck);
    gambler.looks = life.looks;
    try {
        while (gambler.Frames() < frames) {
            const Gambler::Mood mood = gambler.AnyMood();
            const int64_t end = std::min(frames, gambler.Frames() + 1 + luck.Below(luck.OneOf(LongestMoods)));
            while (gambler.Frames() < end) {
                gambler.Move(mood);
            }
            if (end < frames && watched.IsLoaded() && luck.Percent(CensusPercent)) {
                CountInHall(gambler, watched.Game(), life);
            }
        }
        watched.Quit();
        return watched.Books().pieces.count();
    } catch (const std::exception& fault) {
        throw Exception(fmt::format("{}\nin frame {} of a run at {}x{}, with {} open", fault.what(),
                                    gambler.Frames(), options.screen.width, options.screen.height,
                                    watched.Game().Windows()));
    }
}

size_t PlayOneLife(uint32_t seed, int64_t lastFrame, Tally& tally)
{
    const TemporaryFolder folder;
    Life life{.luck = Luck(seed),
              .looks = seed % 2 == 0,
              .options = {.dataFolder = folder.Path(), .sync = DataFolder::Sync::Skip}};
    Luck& luck = life.luck;
    ScriptedOptions& options = life.options;
    size_t pieces = 0;

    const int64_t end = tally.frames + luck.OneOf(PlayerLives);
    while (tally.frames < std::min(end, lastFrame)) {
        options.screen = luck.OneOf(Shapes);
        options.date = std::chrono::sys_days(options.date) + std::chrono::days(luck.Below(2));
        const int64_t frames = 1 + luck.Below(luck.OneOf(LongestRuns));
        pieces = PlayOneRun(life, std::min({frames, end - tally.frames, lastFrame - tally.frames}), tally);
    }
    return pieces;
}

}

void Trials::PlayRandomGames(uint32_t firstSeed, double hours)
{
    const auto lastFrame = static_cast<int64_t>(hours * Hour);
    Tally tally;
    int collections = 0;
    uint32_t seed = firstSeed;
    for (; tally.frames < lastFrame; ++seed) {
        // Beforehand, because a sanitizer ends the process without a word of ours.
        fmt::print("seed {} after {:.2f} h\n", seed, static_cast<double>(tally.frames) / Hour);
        try {
            collections += PlayOneLife(seed, lastFrame, tally) == Holdings::Pieces().size() ? 1 : 0;
        } catch (const std::exception& fault) {
            throw Exception(fmt::format("seed {}: {}", seed, fault.what()));
        }
    }
    fmt::print("clean: {:.2f} h, {} players, {} starts, {} clicks, {} hands, {} splits, {} doubles, "
               "{} insurances, {} rolls, {} pieces won or lost, {} full collections, {} purchases\n",
               static_cast<double>(tally.frames) / Hour, seed - firstSeed, tally.starts, tally.clicks,
               tally.hands, tally.splits, tally.doubles, tally.insurances, tally.rolls, tally.pieces,
               collections, tally.purchases);
}

}
