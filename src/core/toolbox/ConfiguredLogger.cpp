#include "core/toolbox/ConfiguredLogger.h"

#include "core/Exception.h"

#include <log4cxx/logger.h>
#include <log4cxx/xml/domconfigurator.h>

#include <cstdlib>

namespace Orvo {

ConfiguredLogger::ConfiguredLogger(const std::string& name, int process,
                                   const std::filesystem::path& configPath)
{
    // The variables are substituted while the file is read, so they come first.
    setenv("appIdFormat", fmt::format("{:06}", process).c_str(), 1);
    setenv("currentDir", std::filesystem::current_path().c_str(), 1);
    if (log4cxx::xml::DOMConfigurator::configure(configPath.string()) !=
        log4cxx::spi::ConfigurationStatus::Configured) {
        throw Exception("cannot load the log configuration " + configPath.string());
    }
    logger_ = log4cxx::Logger::getLogger(name);
}

void ConfiguredLogger::Trace(std::string_view message)
{
    logger_->trace(std::string{message});
}

void ConfiguredLogger::Warning(std::string_view message)
{
    logger_->warn(std::string{message});
}

void ConfiguredLogger::Info(std::string_view message)
{
    logger_->info(std::string{message});
}

void ConfiguredLogger::Debug(std::string_view message)
{
    logger_->debug(std::string{message});
}

void ConfiguredLogger::Error(std::string_view message)
{
    logger_->error(std::string{message});
}

void ConfiguredLogger::Fatal(std::string_view message)
{
    logger_->fatal(std::string{message});
}

}
