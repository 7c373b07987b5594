/*
 * Checks the path of a message from the static Log functions through the logger to the captured
 * log, then the logger's own filter. Tests take the lines of a level out of the capture and
 * compare them, so each check sees only what was logged since the last take. Log is also tried
 * with no logger at all.
 */
#include "core/Journal.h"
#include "core/log/Logger.h"

namespace Orvo {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Level = LogCapture::Level;
using LogTest = WorldFixture;

// Kept out of line so that its name appears in the stack trace, where the test looks for it.
[[gnu::noinline]] void FailDeepDown()
{
    throw KeyNotFoundException("no such card", std::make_exception_ptr(std::out_of_range{"cause"}));
}

TEST_F(LogTest, TracesAndErrorsCarryTheStackFromTheCaller)
{
    Log::Error("x");
    Log::Trace("x");
    Log::TraceInfo("x");
    // The first frame after the message must be the test body itself, so the logging functions may
    // not show up in the stack.
    const auto fromHere = ContainsRegex("^x\n   at [^\n]*TestBody[^\n]*LogTest.cpp:[0-9]+\n");
    EXPECT_THAT(log->Take(Level::Error), ElementsAre(fromHere));
    EXPECT_THAT(log->Take(Level::Trace), ElementsAre(fromHere, fromHere));
}

TEST_F(LogTest, OtherMessagesReachTheirLevelUnchanged)
{
    // Discards earlier lines, which would spoil the exact comparison below.
    log->Take(Level::Info);
    // A plain message is not a format string: "{d}" has to come through with its braces.
    Log::Debug("{d}");
    Log::Console("c");
    Log::Info("i");
    Log::Warning("w");
    OrvoLogger::Instance->Warning("{1} {0}", fmt::make_format_args(1, "b"));
    // Console messages arrive at the Debug level.
    EXPECT_EQ(log->Take(Level::Debug), (Lines{"{d}", "c"}));
    EXPECT_EQ(log->Take(Level::Info), Lines{"i"});
    EXPECT_EQ(log->Take(Level::Warning), (Lines{"w", "b 1"}));
}

TEST_F(LogTest, AnExceptionShowsItsTypeCauseAndOwnStack)
{
    Log::Guard(FailDeepDown);
    EXPECT_THAT(log->Take(Level::Error),
                ElementsAre(AllOf(StartsWith("Orvo::KeyNotFoundException: no such card\n"),
                                  HasSubstr("std::out_of_range: cause"), HasSubstr("FailDeepDown"))));

    const Exception noted{"m"};
    // A stack trace stored in the exception's data is printed ahead of its text.
    noted.Data()["StackTrace"] = "elsewhere";
    Log::Error(noted);
    EXPECT_THAT(log->Take(Level::Error), ElementsAre("elsewhere\n" + noted.ToString()));

    // A thrown int has no type name or message to show, so a fixed text stands for it.
    Log::Guard([] { throw 7; });
    EXPECT_EQ(log->TakeErrors(), Lines{"exception of an unknown type"});
}

TEST_F(LogTest, WithoutALoggerOnlyWarningsAndErrorsGoToStandardError)
{
    // Closing the world takes the logger away, and Log must then do without.
    World::Close();
    testing::internal::CaptureStderr();
    Log::Info("i");
    Log::Warning("w");
    Log::Error(std::runtime_error{"e"});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "w\nstd::runtime_error: e\n");
}

TEST_F(LogTest, LoggerFiltersByTheOptionsRecord)
{
    Logger& logger = World::AddSingleton<Logger>();
    logger.SetILog(log);
    log->Take(Level::Info);
    // Logs one message of each kind and returns their first letters, grouped by level from Trace
    // to Error. The letters all differ, so a missing one tells which call was filtered.
    const auto initialsWritten = [&] {
        logger.Trace("formatted {0}", fmt::make_format_args(1));
        logger.Trace("trace");
        logger.TraceInfo("Trace info");
        logger.Debug("debug");
        logger.Console("console");
        logger.Info("info");
        logger.Warning("warning");
        logger.Error("error");
        std::string initials;
        for (const Level level : {Level::Trace, Level::Debug, Level::Info, Level::Warning, Level::Error}) {
            for (const std::string& line : log->Take(level)) {
                initials += line.front();
            }
        }
        return initials;
    };
    // Without an Options record every message passes.
    EXPECT_EQ(initialsWritten(), "ftTdciwe");

    Options& options = World::AddSingleton<Options>();
    // Each step up drops more: level 2 the formatted trace, 3 the plain trace and debug, 4 the
    // trace info and info, 5 the warning. Console and error pass at all five.
    for (const auto& [level, expected] :
         {std::pair{1, "ftTdciwe"}, {2, "tTdciwe"}, {3, "Tciwe"}, {4, "cwe"}, {5, "ce"}}) {
        options.LogLevel = level;
        EXPECT_EQ(initialsWritten(), expected) << level;
    }

    // Console messages are echoed to standard output only once the Console option is set.
    testing::internal::CaptureStdout();
    logger.Console("silent");
    options.Console = 1;
    logger.Console("echoed");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "echoed\n");
}

}
}
