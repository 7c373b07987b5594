/*
 * Checks that preferences survive unreadable files, a failed write, a second game on the same
 * folder and a kill in the middle of a save. Tests write through one Preferences object and read
 * through a fresh one, so a value counts once Flush has put it on disk. A path admits one
 * DataFolder at a time, which is why the objects of a test share the fixture's.
 */
#include "engine/platform/Preferences.h"

#include "engine/backend/DataFolder.h"
#include "engine/base/ReadFile.h"
#include "support/ConsoleCapture.h"
#include "support/TemporaryFolder.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

namespace Orvo {
namespace {

using namespace testing;

class PreferencesTest : public Test {
protected:
    [[nodiscard]] std::string Stored(std::string_view name = "prefs.json") const
    {
        return ReadFile(temporary.Path() / name);
    }

    ConsoleCapture console;
    TemporaryFolder temporary;
    DataFolder folder{temporary.Path()};
};

TEST_F(PreferencesTest, KeepsFlushedStringsAndIntegersApart)
{
    // The quotes, the line break, the letters outside ASCII and the brackets that look like deep
    // nesting must all come back unchanged.
    const std::string record = "{\"name\": \"没有\n" + std::string(500, '[') + "\"}";
    Preferences written(folder);
    written.SetString("record", record);
    written.SetInt("mute", 0);
    written.Flush();
    written.SetInt("unflushed", 1);

    const Preferences read(folder);
    EXPECT_EQ(read.GetString("record"), record);
    EXPECT_EQ(read.GetInt("mute", 7), 0);
    // A value of the other type is treated like a missing one and gives the default, while the
    // stored 0 above is not mistaken for missing.
    EXPECT_EQ(read.GetInt("record", 7), 7);
    EXPECT_EQ(read.GetString("mute", "none"), "none");
    EXPECT_TRUE(read.HasKey("mute"));
    EXPECT_FALSE(read.HasKey("unflushed"));
}

TEST_F(PreferencesTest, SetsEachUnreadableFileAsideUnderANameOfItsOwn)
{
    // Several of these hold a good "a" before the damage. It is not kept either: a file is taken
    // whole or not at all.
    const std::string contents[] = {"",
                                    R"({"a": 1, "record": "{\"ca)",
                                    "[1]",
                                    R"({"a": 1, "b": [2]})",
                                    R"({"a": 4294967296})",
                                    "\x89PNG",
                                    R"({"a": )" + std::string(200'000, '[') + std::string(200'000, ']') +
                                        R"(, "b": 1})"};
    for (int number = 0; const std::string& content : contents) {
        SCOPED_TRACE(content.substr(0, 40));
        temporary.Write("prefs.json", content);
        Preferences preferences(folder);
        EXPECT_FALSE(preferences.HasKey("a"));
        EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("unreadable-" + std::to_string(++number))));
        preferences.SetInt("fresh", 1);
        preferences.Flush();
        EXPECT_TRUE(Preferences(folder).HasKey("fresh"));
    }
    // Runs after the last round to show that no file was overwritten by a later one: they are
    // numbered from 1 for the empty file to 7 for the deeply nested one.
    for (int number = 0; const std::string& content : contents) {
        EXPECT_EQ(Stored("prefs.json.unreadable-" + std::to_string(++number)), content);
    }
}

TEST_F(PreferencesTest, FailedWriteLeavesTheOldFileAndIsMadeGoodLater)
{
    Preferences preferences(folder);
    preferences.SetString("record", "old");
    preferences.Flush();
    const std::string before = Stored();

    // A limit on the size of files stands in for a disk that fills up halfway through.
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    // Lowers just the soft limit, which a process may raise again up to the hard one. The record
    // of 200 characters cannot fit into 100 bytes.
    const rlimit full{100, normal.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    preferences.SetString("record", std::string(200, 'x'));
    preferences.Flush();
    setrlimit(RLIMIT_FSIZE, &normal);

    EXPECT_THAT(console.TakeErrors(), ElementsAre(AllOf(HasSubstr("not saved"), HasSubstr("prefs.json"))));
    EXPECT_EQ(Stored(), before);
    EXPECT_FALSE(std::filesystem::exists(temporary.Path() / "prefs.json.tmp"));

    // Nothing was set since the failure, so this saves the record only if the failed Flush left it
    // pending.
    preferences.Flush();
    EXPECT_EQ(Preferences(folder).GetString("record").size(), 200u);
}

TEST_F(PreferencesTest, RefusesASecondGameUntilTheFirstHasGone)
{
    const std::filesystem::path nested = temporary.Path() / "made/on/demand";
    std::optional<DataFolder> first(nested);
    EXPECT_THAT([&] { DataFolder second(nested); },
                ThrowsMessage<std::exception>(HasSubstr("already running")));
    first.reset();
    EXPECT_NO_THROW(DataFolder{nested});
}

std::string RecordOf(int number)
{
    // Neighbouring numbers differ in both length and letter, so a mixed or cut record shows: 7
    // gives 20,000 times h, and 8 gives 25,000 times i.
    return std::string(20'000 + number % 7 * 5'000, static_cast<char>('a' + number % 26));
}

[[noreturn]] void SaveForEver(Preferences& preferences, std::atomic<int>& saved)
{
    for (int number = preferences.GetInt("number") + 1;; ++number) {
        preferences.SetInt("number", number);
        preferences.SetString("record", RecordOf(number));
        preferences.Flush();
        // Set after Flush, so a kill in between leaves the file one number ahead of this. The test
        // therefore accepts the next number too.
        saved = number;
    }
}

TEST_F(PreferencesTest, KillAtAnyInstantLeavesTheLastSaveOrTheOneUnderWay)
{
    constexpr int Kills = 100;
    // After a fork, an ordinary variable would change in the child alone and the parent would see
    // no progress, so the counter lives in shared memory.
    void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& saved = *new (shared) std::atomic<int>(0);
    std::minstd_rand random;

    for (int round = 0; round < Kills && !HasFailure(); ++round) {
        Preferences preferences(folder);
        const int before = saved;
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            SaveForEver(preferences, saved);
        }
        // Waits for a first save in this round, or for the child's early end, so that the kill
        // falls while saves are going on.
        while (saved == before && waitpid(game, nullptr, WNOHANG) == 0) {
            std::this_thread::yield();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 5000));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        const Preferences loaded(folder);
        const int number = loaded.GetInt("number");
        EXPECT_THAT(number, AnyOf(saved.load(), saved + 1));
        // Compared with == so that a failure does not print tens of thousands of characters.
        EXPECT_TRUE(loaded.GetString("record") == RecordOf(number));
    }
    munmap(shared, sizeof(int));
}

}
}
