/*
 * Kills a running game with SIGKILL over and over, and checks that the file it leaves is one that
 * its saves allow. Each round logs the stored content, then forks a child that plays, logs each
 * save before it is written and sets a timer on itself. The log lies in shared memory, so the
 * parent can still read it once the child is dead. The parent compares the file with the log and
 * then starts a game on it in its own process.
 */
#include "soak/Require.h"
#include "soak/Trials.h"
#include "soak/play/Gambler.h"
#include "support/TemporaryFolder.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <ctime>

namespace Orvo {

namespace {

constexpr int KillsPerProgressLine = 25;
// One of these is drawn, then a number below it, so early kills are more frequent than in a single
// draw up to 8000.
constexpr int LongestRuns[] = {200, 2000, 8000};
constexpr int LongestFusesUs[] = {100, 500, 3000};

// What the doomed process has saved, in memory that it shares with the one that survives it.
class SaveLog {
public:
    // The process can die between any two of these steps. With count_ at 4 the text goes to slot
    // 2, while slots 1 and 0 hold the fourth and third. Until count_ is raised, underWay_ is one
    // ahead of it and Allows takes the fourth alone, which is right, as the write has not begun.
    void Begin(std::string_view content)
    {
        // The slot is filled before it is counted, and is neither of the two that can be read.
        Text& text = texts_[(count_ + 1) % texts_.size()];
        // Content must fit in the slot: copy cuts off the rest, and Allows would then refuse the
        // full text.
        text.size = content.copy(text.bytes.data(), text.bytes.size());
        underWay_ = count_ + 1;
        ++count_;
    }

    void End() { underWay_ = 0; }

    [[nodiscard]] bool Allows(std::string_view content) const
    {
        // The zero from End cannot equal count_, which is at least 1 after the first Begin. So the
        // older text counts just while a save is under way.
        return content == Nth(count_) || (underWay_ == count_ && content == Nth(count_ - 1));
    }

    [[nodiscard]] std::string_view Latest() const { return Nth(count_); }

private:
    // Held in place, since a pointer to one process's heap would mean nothing in the other.
    struct Text {
        std::array<char, 8192> bytes;
        size_t size;
    };

    [[nodiscard]] std::string_view Nth(size_t number) const
    {
        const Text& text = texts_[number % texts_.size()];
        return {text.bytes.data(), text.size};
    }

    std::array<Text, 3> texts_{};
    std::atomic<size_t> count_ = 0;
    std::atomic<size_t> underWay_ = 0;
};

// The kernel sends the signal, so it comes at whatever instruction the process has reached by then.
void KillSelfIn(int microseconds)
{
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer{};
    // A time of zero would disarm the timer, so a nanosecond is added for a fuse of 0. The sum
    // must stay below a second.
    const itimerspec fuse{.it_value = {.tv_nsec = 1 + microseconds * 1000L}};
    Require(timer_create(CLOCK_MONOTONIC, &event, &timer) == 0 &&
                timer_settime(timer, 0, &fuse, nullptr) == 0,
            "cannot set a timer");
}

// After a random number of frames the fuse is lit, either at once or as the next save begins.
[[noreturn]] void PlayUntilKilled(const ScriptedOptions& options, Luck luck, SaveLog& log)
{
    try {
        Tally tally;
        WatchedGame watched(options, luck.Seed(), tally);
        Gambler gambler(watched, luck);
        const int frames = luck.Below(luck.OneOf(LongestRuns));
        const int fuse = luck.Below(luck.OneOf(LongestFusesUs));
        const bool aimsAtSave = luck.Percent(50);
        // The hook and the loop share this one closure, and with it isLit, so the timer is set
        // once.
        auto lightWhenDue = [&, isLit = false]() mutable {
            if (gambler.Frames() >= frames && !std::exchange(isLit, true)) {
                KillSelfIn(fuse);
            }
        };

        watched.Game().GetBackend().Data().beforeWrite = [&](std::string_view content) {
            // Logged before the fuse is lit, or a short one could kill the process during a save
            // that the log does not know.
            log.Begin(content);
            lightWhenDue();
        };
        while (true) {
            gambler.Move(gambler.AnyMood());
            log.End();
            if (!aimsAtSave) {
                lightWhenDue();
            }
        }
    } catch (const std::exception& fault) {
        fmt::print(stderr, "{}\n", fault.what());
    }
    // Skips the exit handlers and the flushing of output buffers inherited from the parent. The
    // parent sees an ordinary exit and fails the trial.
    _exit(EXIT_FAILURE);
}

// The Referee takes its books from the file and holds the loaded record against them.
void RequireStart(const ScriptedOptions& options)
{
    Tally tally;
    WatchedGame watched(options, GameDriver::DefaultSeed, tally);
    watched.RunToHall();
    watched.Quit();
}

}

void Trials::KillGames(uint32_t seed, int kills)
{
    const auto unmap = [](SaveLog* log) { munmap(log, sizeof(SaveLog)); };
    void* memory = mmap(nullptr, sizeof(SaveLog), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Require(memory != MAP_FAILED, "cannot share memory");
    const std::unique_ptr<SaveLog, decltype(unmap)> log(new (memory) SaveLog);

    const TemporaryFolder folder;
    const ScriptedOptions options{.dataFolder = folder.Path()};
    // Serves both the log and the check, so a file that does not exist yet reads the same in both.
    const auto stored = [&] { return DataFolder(folder.Path()).Read("prefs.json").value_or(""); };
    Luck luck(seed);
    int duringSaves = 0;

    for (int kill = 1; kill <= kills; ++kill) {
        // What is stored now counts as a finished save, in case the game dies before its first
        // own.
        log->Begin(stored());
        log->End();
        // Drawn before the fork, because what the child draws changes just its own copy of luck.
        const Luck playersLuck(luck.Seed());
        const pid_t game = fork();
        if (game == 0) {
            PlayUntilKilled(options, playersLuck, *log);
        }
        int status = 0;
        Require(game > 0 && waitpid(game, &status, 0) == game && WIFSIGNALED(status) &&
                    WTERMSIG(status) == SIGKILL,
                "seed {}, kill {}: the game ended by itself", seed, kill);

        const std::string left = stored();
        Require(log->Allows(left), "seed {}, kill {}: the game was saving\n{}\nand left\n{}", seed, kill,
                log->Latest(), left);
        // Content that is allowed but not the latest is the one before it, so the kill undid a
        // save under way.
        duringSaves += left != log->Latest() ? 1 : 0;
        RequireStart(options);
        if (kill % KillsPerProgressLine == 0) {
            fmt::print("{} of {} kills\n", kill, kills);
        }
    }
    fmt::print("clean: {} kills, {} of them in the middle of a save\n", kills, duringSaves);
}

}
