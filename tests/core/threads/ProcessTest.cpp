/*
 * Checks starting child processes, reading their output and learning of their exit, using real
 * system commands. An exit can be seen in two ways: through a future, which may be waited on or
 * polled from any thread, and through a task, which completes in a frame. The later tests make
 * sure that a child still finishes and is reaped when its handle, or the World, has gone before
 * it.
 */
#include "core/threads/RunUntilComplete.h"
#include "core/toolbox/process/ProcessHelper.h"
#include "support/Throws.h"
#include "support/WorldFixture.h"

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <future>
#include <thread>

namespace Orvo {
namespace {

using ProcessTest = WorldFixture;

std::string ReadAll(std::istream& stream)
{
    return {std::istreambuf_iterator{stream}, {}};
}

TEST_F(ProcessTest, PassesArgumentsWithoutAShell)
{
    // printf repeats its format while arguments remain, so each argument shows up in brackets of
    // its own. Quotes group words, even in the middle of one, and an empty pair makes an empty
    // argument. $HOME and * arrive unexpanded.
    const Ref<Process> process = ProcessHelper::Run("printf", R"([%s]  $HOME;* "a b" x="y z" "" \"q\")");
    EXPECT_EQ(ReadAll(process->StandardOutput()), R"([$HOME;*][a b][x=y z][]["q"])");
    EXPECT_EQ(ProcessHelper::WaitForExitAsync(*process).get(), 0);
}

TEST_F(ProcessTest, RunsInTheDirectoryGivenAndReportsErrorsAndExitCode)
{
    const Ref<Process> process = ProcessHelper::Run("/bin/sh", R"(-c "pwd >&2; exit 3")", "/usr", true);
    EXPECT_EQ(ReadAll(process->StandardError()), "/usr\n");
    EXPECT_EQ(process->ExitCode().get(), 3);
    // The exit code is known by now, so the task is complete without a frame.
    EXPECT_TRUE(ProcessHelper::WaitExitAsync(process).IsCompleted());
}

TEST_F(ProcessTest, AWaitEndsInAFrameAfterTheExit)
{
    const Ref<Process> process = ProcessHelper::Run("sleep", "60", ".", true);
    const OrvoTask<> exit = ProcessHelper::WaitExitAsync(process);
    Frame();
    EXPECT_FALSE(exit.IsCompleted());
    // Ends the sleep early instead of waiting out its 60 seconds.
    kill(process->Id(), SIGTERM);
    RunUntilComplete(*this, exit);
    EXPECT_TRUE(process->HasExited());
}

// What is left of a child whose handle has gone.
struct Child {
    std::shared_future<int> exitCode;
    int id = 0;
};

// Writes only once its handle has gone, and more than a pipe holds, to both outputs.
Child StartChatty(bool waitExit)
{
    // The commands are joined by &&, so exit code 7 proves that both large writes succeeded. A
    // child whose output nobody took would block or fail instead.
    const Ref<Process> process = ProcessHelper::Run(
        "/bin/sh", R"(-c "sleep 0.3 && head -c 200000 /dev/zero && head -c 200000 /dev/zero >&2 && exit 7")",
        ".", waitExit);
    // Both are read while the handle still exists; it goes when this function returns, during the
    // child's sleep.
    return {process->ExitCode(), process->Id()};
}

bool HasExited(const Child& child)
{
    // A timeout of zero only polls, so the loop that calls this can go on running frames.
    return child.exitCode.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
}

constexpr auto ExitTimeout = std::chrono::seconds{5};

TEST_F(ProcessTest, AChildRunsToItsEndAndIsReapedOnceItsHandleHasGone)
{
    std::vector<Child> children{StartChatty(false), StartChatty(true)};
    // A thread without a synchronization context starts no wait.
    std::thread{[&] { children.push_back(StartChatty(true)); }}.join();
    // Bounds the loop, so a child that never exits fails the test instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + ExitTimeout;
    while (!std::ranges::all_of(children, HasExited) && std::chrono::steady_clock::now() < deadline) {
        Frame();
        std::this_thread::yield();
    }
    EXPECT_TRUE(std::ranges::all_of(children, HasExited));
    // The World closes while this one's wait is pending.
    children.push_back(StartChatty(true));
    World::Close();

    for (const Child& child : children) {
        // Must stop here on a timeout, because get() would block without limit.
        ASSERT_EQ(child.exitCode.wait_for(ExitTimeout), std::future_status::ready);
        EXPECT_EQ(child.exitCode.get(), 7);
        // Reaped by then, so no zombie is left.
        EXPECT_EQ(waitpid(child.id, nullptr, WNOHANG), -1);
    }
}

TEST_F(ProcessTest, AFailureToStartNamesTheDirectoryAndTheCommand)
{
    // A name not found, a path that does not exist and a missing directory each make Run itself
    // throw, with the same form of message.
    for (const auto& [exe, directory] : {std::pair{"no-such-program", "/usr"},
                                         {"/no/such/program", "/usr"},
                                         {"true", "/no/such/directory"}}) {
        EXPECT_THAT([&] { ProcessHelper::Run(exe, "a b", directory); },
                    ThrowsText(fmt::format("dir: {}, command: {} a b", directory, exe)));
    }
}

}
}
