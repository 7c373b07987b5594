#pragma once

#include <fmt/core.h>

#include <string_view>

namespace Orvo {

// Where log messages end up. A sink must accept calls from any thread.
class ILog {
public:
    virtual ~ILog() = default;

    virtual void Trace(std::string_view message) = 0;
    virtual void Warning(std::string_view message) = 0;
    virtual void Info(std::string_view message) = 0;
    virtual void Debug(std::string_view message) = 0;
    virtual void Error(std::string_view message) = 0;

    // The same with "{0}", "{1}" in the message filled from fmt::make_format_args(...).
    void Trace(std::string_view message, fmt::format_args args) { Trace(fmt::vformat(message, args)); }
    void Warning(std::string_view message, fmt::format_args args) { Warning(fmt::vformat(message, args)); }
    void Info(std::string_view message, fmt::format_args args) { Info(fmt::vformat(message, args)); }
    void Debug(std::string_view message, fmt::format_args args) { Debug(fmt::vformat(message, args)); }
    void Error(std::string_view message, fmt::format_args args) { Error(fmt::vformat(message, args)); }
};

}
