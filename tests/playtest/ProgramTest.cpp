/*
 * Runs the playtest program as a user would, with options, a file of commands as its input and one
 * JSON answer per output line. Run does this in a temporary folder and leaves the answers and the
 * log for the test to examine. The last test drives GameDriver in this process instead, to give it
 * a content folder that lacks something.
 */
#include "engine/base/ReadFile.h"
#include "playtest/GameDriver.h"
#include "support/ConsoleCapture.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include <sstream>

namespace Orvo {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

class PlaytestProgramTest : public testing::Test {
protected:
    // Gives the exit status.
    int Run(std::string_view options, std::string_view input)
    {
        folder.Write("in", input);
        const int status = std::system(
            fmt::format("cd '{}' && '{}' {} <in >out 2>log", folder.Path().string(), ORVO_PLAYTEST, options)
                .c_str());
        // A run replaces the answers of the one before. A line that is not JSON makes parse throw,
        // which fails the test.
        answers.clear();
        std::istringstream lines(ReadFile(folder.Path() / "out"));
        for (std::string line; std::getline(lines, line);) {
            answers.push_back(Json::parse(line));
        }
        // A program killed by a signal gives -1, so a crash passes neither for success nor for a
        // refusal, which must be above 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TemporaryFolder folder;
    std::vector<Json> answers;
};

TEST_F(PlaytestProgramTest, AnswersEachLineAndSavesAtTheEndOfItsInput)
{
    // The carriage return must be ignored, the bytes that are not UTF-8 must still get an answer,
    // and the last line counts without a line break.
    EXPECT_EQ(Run("--data data --size 1000x1334 --date 2027-02-03",
                  "state\r\n\xff\xfe\nwait 4000\nget UIHall\nstate"),
              0);
    ASSERT_EQ(answers.size(), 5);
    EXPECT_EQ(answers[0]["record"], nullptr);
    EXPECT_EQ(answers[1]["ok"], false);
    EXPECT_EQ(answers[3]["rect"], (Json{0, 0, 1000, 1334}));
    EXPECT_EQ(answers[4]["time"], 4000);
    EXPECT_EQ(answers[4]["errors"], 0);
    EXPECT_EQ(answers[4]["record"]["resetRateTime"], "2027-02-03");

    const Json saved = Json::parse(ReadFile(folder.Path() / "data/prefs.json"));
    // The record is kept as a string of JSON inside the JSON file, so it is parsed twice.
    EXPECT_EQ(Json::parse(saved["BlackJackUserInfo"].get<std::string>()), answers[4]["record"]);
}

TEST_F(PlaytestProgramTest, QuitsCleanlyAtAnyMomentOfStartUp)
{
    for (const int milliseconds : {0, 500, 2050, 2100}) {
        EXPECT_EQ(Run("--data data", fmt::format("wait {}\nquit\nstate\n", milliseconds)), 0) << milliseconds;
        // The two answers belong to wait and quit; the state after quit gets none.
        EXPECT_EQ(answers, std::vector(2, Json{{"ok", true}}));
    }
}

TEST_F(PlaytestProgramTest, RefusesBadOptionsByName)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "--data"},
        {"--data in", "in"},
        {"--data data --size 0x0", "--size"},
        {"--data data --date 2026-02-30", "--date"},
        {"--data data --seed many", "--seed"},
    };
    for (const auto& [options, complaint] : cases) {
        EXPECT_GT(Run(options, "state\n"), 0) << options;
        EXPECT_THAT(answers, testing::IsEmpty());
        EXPECT_THAT(ReadFile(folder.Path() / "log"), HasSubstr(complaint));
    }
}

TEST_F(PlaytestProgramTest, AFailedStartUpEndsTheRunWithAStatus)
{
    ConsoleCapture console;
    const std::filesystem::path program = ORVO_PLAYTEST;
    // Only the Builtin content is copied, so start-up fails over DefaultPackage.
    std::filesystem::copy(program.parent_path() / "content/Builtin", folder.Path() / "Builtin",
                          std::filesystem::copy_options::recursive);
    GameDriver game({.dataFolder = folder.Path() / "data"}, 1, folder.Path());

    std::istringstream input("wait 4000\nstate\n");
    std::ostringstream output;
    EXPECT_NE(game.Serve(input, output), 0);
    // Parsing the whole output as one value also proves that the failed wait was the only line
    // answered.
    EXPECT_EQ(Json::parse(output.str())["ok"], false);
    EXPECT_THAT(console.TakeErrors(), testing::Contains(HasSubstr("DefaultPackage")));
}

}
}
