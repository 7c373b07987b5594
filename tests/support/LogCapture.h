#pragma once

#include "core/log/ILog.h"

#include <mutex>
#include <string>
#include <vector>

namespace Orvo {

// A log sink that keeps the messages for a test to take. Any thread may write to it.
class LogCapture final : public ILog {
public:
    enum class Level { Trace, Debug, Info, Warning, Error };

    void Trace(std::string_view message) override { Keep(Level::Trace, message); }
    void Debug(std::string_view message) override { Keep(Level::Debug, message); }
    void Info(std::string_view message) override { Keep(Level::Info, message); }
    void Warning(std::string_view message) override { Keep(Level::Warning, message); }
    void Error(std::string_view message) override { Keep(Level::Error, message); }

    // The messages of one level since they were last taken, in full.
    std::vector<std::string> Take(Level level)
    {
        const std::scoped_lock lock{mutex_};
        return std::exchange(messages_[static_cast<size_t>(level)], {});
    }

    // The first line of each error since they were last taken, which leaves out the stack.
    std::vector<std::string> TakeErrors()
    {
        std::vector<std::string> errors = Take(Level::Error);
        for (std::string& error : errors) {
            error = error.substr(0, error.find('\n'));
        }
        return errors;
    }

private:
    void Keep(Level level, std::string_view message)
    {
        const std::scoped_lock lock{mutex_};
        messages_[static_cast<size_t>(level)].emplace_back(message);
    }

    std::mutex mutex_;
    std::vector<std::string> messages_[static_cast<size_t>(Level::Error) + 1];
};

}
