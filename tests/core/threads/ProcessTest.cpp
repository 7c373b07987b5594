#include "core/threads/RunUntilComplete.h"
#include "core/toolbox/process/ProcessHelper.h"
#include "support/Throws.h"
#include "support/WorldFixture.h"

#include <csignal>

namespace Orvo {
namespace {

using ProcessTest = WorldFixture;

std::string ReadAll(std::istream& stream)
{
    return {std::istreambuf_iterator{stream}, {}};
}

TEST_F(ProcessTest, PassesArgumentsWithoutAShell)
{
    const Ref<Process> process = ProcessHelper::Run("printf", R"([%s]  $HOME;* "a b" x="y z" "" \"q\")");
    EXPECT_EQ(ReadAll(process->StandardOutput()), R"([$HOME;*][a b][x=y z][]["q"])");
    EXPECT_EQ(ProcessHelper::WaitForExitAsync(*process).get(), 0);
}

TEST_F(ProcessTest, RunsInTheDirectoryGivenAndReportsErrorsAndExitCode)
{
    const Ref<Process> process = ProcessHelper::Run("/bin/sh", R"(-c "pwd >&2; exit 3")", "/usr", true);
    EXPECT_EQ(ReadAll(process->StandardError()), "/usr\n");
    EXPECT_EQ(process->ExitCode().get(), 3);
    EXPECT_TRUE(ProcessHelper::WaitExitAsync(process).IsCompleted());
}

TEST_F(ProcessTest, AWaitEndsInAFrameAfterTheExit)
{
    const Ref<Process> process = ProcessHelper::Run("sleep", "60", ".", true);
    const OrvoTask<> exit = ProcessHelper::WaitExitAsync(process);
    Frame();
    EXPECT_FALSE(exit.IsCompleted());
    kill(process->Id(), SIGTERM);
    RunUntilComplete(*this, exit);
    EXPECT_TRUE(process->HasExited());
}

TEST_F(ProcessTest, AFailureToStartNamesTheDirectoryAndTheCommand)
{
    for (const auto& [exe, directory] : {std::pair{"no-such-program", "/usr"},
                                         {"/no/such/program", "/usr"},
                                         {"true", "/no/such/directory"}}) {
        EXPECT_THAT([&] { ProcessHelper::Run(exe, "a b", directory); },
                    ThrowsText(fmt::format("dir: {}, command: {} a b", directory, exe)));
    }
}

}
}
