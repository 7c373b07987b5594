#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string_view>

namespace Orvo {

// The engine's log, on standard error. The process has one, and any thread may write to it.
class Console {
public:
    enum class Severity { Log, Warning, Error };
    using Sink = std::function<void(Severity, std::string_view line)>;

    [[nodiscard]] static Console& Get();

    void Log(std::string_view line);
    void Warning(std::string_view line);
    void Error(std::string_view line);

    // Since the latest Engine was made, whether or not it still stands.
    [[nodiscard]] int ErrorCount() const { return errorCount_; }
    void ResetErrorCount() { errorCount_ = 0; }

    // Takes the lines in place of standard error, until an empty one is set. It must not log.
    void SetSink(Sink sink);

private:
    Console() = default;

    void Write(Severity severity, std::string_view prefix, std::string_view line);

    std::mutex mutex_;
    Sink sink_;
    std::atomic<int> errorCount_ = 0;
};

}
