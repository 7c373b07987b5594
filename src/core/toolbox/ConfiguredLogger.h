#pragma once

#include "core/log/ILog.h"

#include <filesystem>
#include <memory>
#include <string>

namespace log4cxx {
class Logger;
}

namespace Orvo {

// A sink that writes wherever a log4cxx XML file says. The file may use ${appIdFormat}, the process
// number in six digits, and ${currentDir}. Make it before other threads start: log4cxx takes such
// variables from the environment, so the constructor sets them there.
class ConfiguredLogger final : public ILog {
public:
    // Throws when the configuration cannot be loaded.
    ConfiguredLogger(const std::string& name, int process, const std::filesystem::path& configPath);

    using ILog::Debug, ILog::Error, ILog::Info, ILog::Trace, ILog::Warning;

    void Trace(std::string_view message) override;
    void Warning(std::string_view message) override;
    void Info(std::string_view message) override;
    void Debug(std::string_view message) override;
    void Error(std::string_view message) override;

    void Fatal(std::string_view message);
    void Fatal(std::string_view message, fmt::format_args args) { Fatal(fmt::vformat(message, args)); }

private:
    std::shared_ptr<log4cxx::Logger> logger_;
};

}
