#pragma once

#include "core/StackTrace.h"
#include "core/log/ILog.h"

#include <exception>
#include <memory>
#include <string_view>

namespace Orvo {

// What the two loggers share: it decides the final text of each message and hands it to the sink.
// The sink is set once, before other threads log.
class LogWriter {
public:
    static constexpr int TraceLevel = 1;
    static constexpr int DebugLevel = 2;
    static constexpr int InfoLevel = 3;
    static constexpr int WarningLevel = 4;

    virtual ~LogWriter() = default;

    void SetILog(std::shared_ptr<ILog> sink) { iLog_ = std::move(sink); }

    // Takes, in place of standard error, what is logged while there is no logger or it has no sink.
    static void SetFallback(std::shared_ptr<ILog> sink) { fallback_ = std::move(sink); }

    // Whether messages of the level are written. Errors and console lines always are.
    [[nodiscard]] virtual bool CheckLogLevel(int /*level*/) const { return true; }

    void Trace(std::string_view msg, const StackTrace& stack = StackTrace::Capture()) const;
    void TraceInfo(std::string_view msg, const StackTrace& stack = StackTrace::Capture()) const;
    void Debug(std::string_view msg) const;
    void Info(std::string_view msg) const;
    void Warning(std::string_view msg) const;
    void Error(std::string_view msg, const StackTrace& stack = StackTrace::Capture()) const;
    void Error(const std::exception& e) const;
    void Error(const std::exception_ptr& e) const;
    void Console(std::string_view message) const;

    // The same with "{0}", "{1}" in the message filled from fmt::make_format_args(...).
    void Trace(std::string_view message, fmt::format_args args) const;
    void Debug(std::string_view message, fmt::format_args args) const;
    void Info(std::string_view message, fmt::format_args args) const;
    void Warning(std::string_view message, fmt::format_args args) const;
    void Error(std::string_view message, fmt::format_args args) const;
    void Console(std::string_view message, fmt::format_args args) const;

private:
    // Whether console lines go to standard output as well as to the sink.
    [[nodiscard]] virtual bool EchoesConsole() const { return false; }
    [[nodiscard]] ILog& Sink() const;

    static inline std::shared_ptr<ILog> fallback_;
    std::shared_ptr<ILog> iLog_;
};

}
