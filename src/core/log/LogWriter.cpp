#include "core/log/LogWriter.h"

#include "core/Exception.h"

#include <cstdio>

namespace Orvo {

namespace {

// Unlike fmt::print, this does not throw when the stream is closed.
void WriteLine(std::FILE* stream, std::string_view text)
{
    const std::string line = fmt::format("{}\n", text);
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fflush(stream);
}

class StandardErrorSink final : public ILog {
public:
    void Trace(std::string_view) override {}
    void Info(std::string_view) override {}
    void Debug(std::string_view) override {}
    void Warning(std::string_view message) override { WriteLine(stderr, message); }
    void Error(std::string_view message) override { WriteLine(stderr, message); }
};

std::string WithStack(std::string_view message, const StackTrace& stack)
{
    return fmt::format("{0}\n{1}", message, stack.ToString());
}

}

ILog& LogWriter::Sink() const
{
    static StandardErrorSink standardError;
    if (iLog_) {
        return *iLog_;
    }
    return fallback_ ? *fallback_ : standardError;
}

void LogWriter::Trace(std::string_view msg, const StackTrace& stack) const
{
    if (CheckLogLevel(DebugLevel)) {
        Sink().Trace(WithStack(msg, stack));
    }
}

void LogWriter::TraceInfo(std::string_view msg, const StackTrace& stack) const
{
    if (CheckLogLevel(InfoLevel)) {
        Sink().Trace(WithStack(msg, stack));
    }
}

void LogWriter::Debug(std::string_view msg) const
{
    if (CheckLogLevel(DebugLevel)) {
        Sink().Debug(msg);
    }
}

void LogWriter::Info(std::string_view msg) const
{
    if (CheckLogLevel(InfoLevel)) {
        Sink().Info(msg);
    }
}

void LogWriter::Warning(std::string_view msg) const
{
    if (CheckLogLevel(WarningLevel)) {
        Sink().Warning(msg);
    }
}

void LogWriter::Error(std::string_view msg, const StackTrace& stack) const
{
    Sink().Error(WithStack(msg, stack));
}

void LogWriter::Error(const std::exception& e) const
{
    std::string text = Exception::FullText(e);
    if (const auto* own = dynamic_cast<const Exception*>(&e)) {
        if (const auto noted = own->Data().find("StackTrace"); noted != own->Data().end()) {
            text = fmt::format("{0}\n{1}", noted->second, text);
        }
    }
    Sink().Error(text);
}

void LogWriter::Error(const std::exception_ptr& e) const
{
    if (!e) {
        Error(Exception::FullText(e));
        return;
    }
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& known) {
        Error(known);
    } catch (...) {
        Error(Exception::FullText(e));
    }
}

void LogWriter::Console(std::string_view message) const
{
    if (EchoesConsole()) {
        WriteLine(stdout, message);
    }
    Sink().Debug(message);
}

void LogWriter::Trace(std::string_view message, fmt::format_args args) const
{
    if (CheckLogLevel(TraceLevel)) {
        Sink().Trace(WithStack(fmt::vformat(message, args), StackTrace::Capture(1)));
    }
}

void LogWriter::Debug(std::string_view message, fmt::format_args args) const
{
    Debug(fmt::vformat(message, args));
}

void LogWriter::Info(std::string_view message, fmt::format_args args) const
{
    Info(fmt::vformat(message, args));
}

void LogWriter::Warning(std::string_view message, fmt::format_args args) const
{
    Warning(fmt::vformat(message, args));
}

void LogWriter::Error(std::string_view message, fmt::format_args args) const
{
    Error(fmt::vformat(message, args), StackTrace::Capture(1));
}

void LogWriter::Console(std::string_view message, fmt::format_args args) const
{
    Console(fmt::vformat(message, args));
}

}
