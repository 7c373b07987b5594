/*
 * Forwards the framework's log calls to the process-wide console, where Trace, Debug and Info all
 * become plain log lines and can no longer be told apart.
 */
#pragma once

#include "core/Exception.h"
#include "core/log/ILog.h"
#include "engine/platform/Console.h"

namespace Orvo {

// The framework's log sink onto the engine's console. Any thread may use it.
class EngineLogger final : public ILog {
public:
    using ILog::Debug;
    using ILog::Error;
    using ILog::Info;
    using ILog::Trace;
    using ILog::Warning;

    void Trace(std::string_view message) override { Console::Get().Log(message); }
    void Debug(std::string_view message) override { Console::Get().Log(message); }
    void Info(std::string_view message) override { Console::Get().Log(message); }
    void Warning(std::string_view message) override { Console::Get().Warning(message); }
    void Error(std::string_view message) override { Console::Get().Error(message); }
    // The exception is flattened to its full text, which then goes through the string override
    // above.
    void Error(const std::exception& e) { Error(Exception::FullText(e)); }
};

}
