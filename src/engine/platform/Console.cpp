/*
 * Hands each line to the sink if one is set, and otherwise writes it to stderr with a prefix for
 * its severity.
 */
#include "engine/platform/Console.h"

#include <cstdio>
#include <string>

namespace Orvo {

Console& Console::Get()
{
    static Console console;
    return console;
}

void Console::Log(std::string_view line)
{
    Write(Severity::Log, "", line);
}

void Console::Warning(std::string_view line)
{
    Write(Severity::Warning, "warning: ", line);
}

void Console::Error(std::string_view line)
{
    ++errorCount_;
    Write(Severity::Error, "error: ", line);
}

void Console::SetSink(Sink sink)
{
    const std::scoped_lock lock(mutex_);
    sink_ = std::move(sink);
}

void Console::Write(Severity severity, std::string_view prefix, std::string_view line)
{
    const std::scoped_lock lock(mutex_);
    if (sink_) {
        // The sink gets no prefix, only the severity. It runs under the lock, so a slow one holds
        // up other threads' lines.
        sink_(severity, line);
        return;
    }
    const std::string text = std::string(prefix).append(line).append("\n");
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}
