#include "core/toolbox/process/ProcessHelper.h"

#include "core/Exception.h"
#include "core/toolbox/RemoteCompletion.h"

#include <fmt/core.h>

namespace Orvo {

namespace {

std::vector<std::string> Split(std::string_view line)
{
    std::vector<std::string> words;
    bool inWord = false;
    bool inQuotes = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (!inQuotes && (line[i] == ' ' || line[i] == '\t')) {
            inWord = false;
            continue;
        }
        if (!std::exchange(inWord, true)) {
            words.emplace_back();
        }
        if (line.substr(i).starts_with("\\\"")) {
            words.back() += line[++i];
        } else if (line[i] == '"') {
            inQuotes = !inQuotes;
        } else {
            words.back() += line[i];
        }
    }
    return words;
}

}

Ref<Process> ProcessHelper::Run(const std::string& exe, const std::string& arguments,
                                const std::filesystem::path& workingDirectory, bool waitExit)
{
    const std::filesystem::path directory =
        std::filesystem::weakly_canonical(std::filesystem::current_path() / workingDirectory);
    try {
        Ref<Process> process = MakeRef<Process>(exe, Split(arguments), directory);
        if (waitExit && ThreadSynchronizationContext::Current()) {
            WaitExitAsync(process).Coroutine();
        }
        return process;
    } catch (const std::exception&) {
        throw Exception(fmt::format("dir: {}, command: {} {}", directory.string(), exe, arguments),
                        std::current_exception());
    }
}

OrvoTask<> ProcessHelper::WaitExitAsync(Ref<Process> process)
{
    const std::shared_future<int> exitCode = WaitForExitAsync(*process);
    if (!process->HasExited()) {
        const OrvoTask<> exited = OrvoTask<>::Create();
        process->OnExit([completion = RemoteCompletion{exited}] { completion.Complete(); });
        // A handle kept here would keep the child's output from being drained once the caller
        // has let go, and a child that writes enough would stop on a full pipe.
        process = nullptr;
        co_await exited;
    }
    // Passes on a failure of the wait.
    static_cast<void>(exitCode.get());
}

std::shared_future<int> ProcessHelper::WaitForExitAsync(const Process& process)
{
    return process.ExitCode();
}

}
