#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace Orvo {

// A child process, whose output comes back through pipes. A thread of its own watches for its exit
// and reaps the child, so destroying this neither waits for the child nor ends it: from then on,
// another thread reads what the child writes and drops it, and the child runs to its end.
class Process {
public:
    // A program named without a directory is searched for on the PATH. No shell is involved.
    Process(const std::string& exe, const std::vector<std::string>& arguments,
            const std::filesystem::path& workingDirectory);
    ~Process();

    [[nodiscard]] int Id() const;
    [[nodiscard]] std::istream& StandardOutput();
    [[nodiscard]] std::istream& StandardError();

    [[nodiscard]] bool HasExited() const;

    // Becomes ready, with the exit code, when the child has exited.
    [[nodiscard]] std::shared_future<int> ExitCode() const;

    // Runs `handler` on the watching thread when the child exits, or here and now if it has.
    void OnExit(std::function<void()> handler);

private:
    struct Pipes;
    struct Watch;

    std::unique_ptr<Pipes> pipes_;
    std::shared_ptr<Watch> watch_;
    int id_ = 0;
};

}
