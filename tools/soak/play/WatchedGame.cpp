/*
 * Runs the game frame by frame and checks after each one that the log is quiet, that the referee's
 * books agree and that the stored record is up to date. Clicks reach the referee through a capture
 * on the root widget, and log lines reach complaint_ through the console sink. The checks throw
 * from RunFrame or Quit, not from inside those callbacks.
 */
#include "soak/play/WatchedGame.h"

#include "app/record/UserData.h"
#include "app/record/UserInfoJson.h"
#include "engine/platform/Console.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Stage.h"
#include "soak/Require.h"

namespace Orvo {

// Stored() reads through game_, and saved_ copies the referee's books, so the members must be
// declared in that order.
WatchedGame::WatchedGame(const ScriptedOptions& options, uint32_t seed, Tally& tally)
    : tally_(tally), game_(options, seed), referee_(Stored(), tally), saved_(referee_.Books())
{
    Require(game_.ErrorCount() == 0, "an error was logged at launch");
    // Keeps the first complaint only, as later ones may just follow from it.
    Console::Get().SetSink([this](Console::Severity severity, std::string_view line) {
        if (severity != Console::Severity::Log && complaint_.empty()) {
            complaint_ = line;
        }
    });

    // What the referee throws here is logged, and so ends the run after this frame.
    Stage& stage = game_.GetEngine().Ui();
    stage.clickCapture.Add(stage.Root(), [this](const Handle<Widget>& target) { referee_.OnClick(*target); });
    ++tally_.starts;
}

// The sink holds this object, so it must be gone before the members are.
WatchedGame::~WatchedGame()
{
    game_.Quit();
    Console::Get().SetSink({});
}

bool WatchedGame::IsLoaded() const
{
    return UserData::Instance && !UserData::Instance->IsDisposed();
}

void WatchedGame::RunFrame()
{
    game_.GetEngine().RunFrame();
    ++tally_.frames;
    // Left alone, the backend's list of them would pass for a leak of the game's.
    std::ignore = game_.GetBackend().TakeStartedSounds();

    // Comes before the audit, so that an error logged during the frame is reported first.
    RequireQuietLog();
    if (IsLoaded()) {
        referee_.Audit();
        RequireSaved();
    }
}

void WatchedGame::RunToHall()
{
    constexpr int64_t LongestStartMs = 2500;
    while (!IsLoaded()) {
        Require(game_.Time() < LongestStartMs, "the hall does not open");
        RunFrame();
    }
}

void WatchedGame::Quit()
{
    // Taken before the quit, because a run that never loaded has no record to compare.
    const bool wasLoaded = IsLoaded();
    const int status = game_.Quit();
    RequireQuietLog();
    Require(status == 0, "the game quit with status {}", status);
    if (wasLoaded) {
        const Holdings stored = Holdings::Of(Stored().value_or(UserInfo{}));
        Require(stored == Books(), "the quit saved {}, not {}", stored.ToString(), Books().ToString());
    }
}

std::optional<UserInfo> WatchedGame::Stored()
{
    const std::string text = Preferences(game_.GetBackend().Data()).GetString(UserData::PlayerPrefsName);
    return text.empty() ? std::nullopt : std::optional(ParseUserInfo(text));
}

void WatchedGame::RequireQuietLog() const
{
    Require(complaint_.empty(), "logged: {}", complaint_);
}

// Reads the store only when cash or pieces have moved: if the books go from 500 to 475, the stored
// record must already say 475. Other holdings are compared only in Quit.
void WatchedGame::RequireSaved()
{
    const auto isSaved = [this] { return saved_.cash == Books().cash && saved_.pieces == Books().pieces; };
    if (!isSaved()) {
        saved_ = Holdings::Of(Stored().value_or(UserInfo{}));
        Require(isSaved(), "a kill now would leave {}, not {}", saved_.ToString(), Books().ToString());
    }
}

}
