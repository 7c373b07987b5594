#include "core/toolbox/process/Process.h"

#include "core/Exception.h"
#include "core/log/Log.h"

#include <boost/process/child.hpp>
#include <boost/process/exe.hpp>
#include <boost/process/extend.hpp>
#include <boost/process/io.hpp>
#include <boost/process/search_path.hpp>
#include <boost/process/start_dir.hpp>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <mutex>
#include <thread>
#include <utility>

namespace Orvo {

namespace {

namespace bp = boost::process;

std::string Locate(const std::string& exe)
{
    if (exe.find('/') != std::string::npos) {
        return std::filesystem::absolute(exe).string();
    }
    const boost::filesystem::path found = bp::search_path(exe);
    if (found.empty()) {
        throw Exception("no such program: " + exe);
    }
    return found.string();
}

}

struct Process::Pipes {
    bp::ipstream output;
    bp::ipstream error;

    // Reads and drops whatever comes, until every writer has closed both pipes, so that a child
    // whose handle has gone neither dies of its next write nor stops on a full pipe.
    static void Drain(std::unique_ptr<Pipes> pipes)
    {
        std::array<pollfd, 2> ends{{{pipes->output.pipe().native_source(), POLLIN, 0},
                                    {pipes->error.pipe().native_source(), POLLIN, 0}}};
        std::array<char, 4096> dropped{};
        size_t open = ends.size();
        while (open > 0) {
            if (poll(ends.data(), ends.size(), -1) < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return;
            }
            for (pollfd& end : ends) {
                if (end.revents == 0) {
                    continue;
                }
                const ssize_t count = read(end.fd, dropped.data(), dropped.size());
                if (count == 0 || (count < 0 && errno != EINTR)) {
                    // poll passes over a negative descriptor.
                    end.fd = -1;
                    --open;
                }
            }
        }
    }
};

struct Process::Watch {
    std::mutex mutex;
    std::promise<int> exited;
    std::shared_future<int> exitCode = exited.get_future().share();
    std::vector<std::function<void()>> handlers;

    void Await(bp::child child)
    {
        std::error_code failure;
        child.wait(failure);
        child.detach();

        std::unique_lock lock{mutex};
        if (failure) {
            exited.set_exception(std::make_exception_ptr(std::system_error{failure}));
        } else {
            exited.set_value(child.exit_code());
        }
        const auto due = std::exchange(handlers, {});
        lock.unlock();
        for (const auto& handler : due) {
            Log::Guard(handler);
        }
    }
};

Process::Process(const std::string& exe, const std::vector<std::string>& arguments,
                 const std::filesystem::path& workingDirectory)
    : pipes_(std::make_unique<Pipes>()), watch_(std::make_shared<Watch>())
{
    // The library would run the child in our own directory instead.
    if (!std::filesystem::is_directory(workingDirectory)) {
        throw Exception("no such directory: " + workingDirectory.string());
    }
    // Later children must not inherit our ends of the pipes.
    for (bp::ipstream* stream : {&pipes_->output, &pipes_->error}) {
        fcntl(stream->pipe().native_source(), F_SETFD, FD_CLOEXEC);
    }

    // The library's own argument list cannot hold an empty argument.
    std::vector<std::string> words{exe};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv(words.size() + 1);
    std::ranges::transform(words, argv.begin(), [](std::string& word) { return word.data(); });
    const auto setArguments = [&argv](auto& executor) { executor.cmd_line = argv.data(); };

    bp::child child{bp::exe = Locate(exe), bp::extend::on_setup = setArguments,
                    bp::start_dir = workingDirectory.string(), (bp::std_out > pipes_->output),
                    (bp::std_err > pipes_->error)};
    id_ = child.id();
    std::thread{&Watch::Await, watch_, std::move(child)}.detach();
}

Process::~Process()
{
    std::thread{&Pipes::Drain, std::move(pipes_)}.detach();
}

int Process::Id() const
{
    return id_;
}

std::istream& Process::StandardOutput()
{
    return pipes_->output;
}

std::istream& Process::StandardError()
{
    return pipes_->error;
}

bool Process::HasExited() const
{
    return watch_->exitCode.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
}

std::shared_future<int> Process::ExitCode() const
{
    return watch_->exitCode;
}

void Process::OnExit(std::function<void()> handler)
{
    std::unique_lock lock{watch_->mutex};
    if (!HasExited()) {
        watch_->handlers.push_back(std::move(handler));
        return;
    }
    lock.unlock();
    handler();
}

}
