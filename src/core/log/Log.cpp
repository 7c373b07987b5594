#include "core/log/Log.h"

#include "core/log/OrvoLogger.h"

namespace Orvo {

namespace {

constexpr size_t FacadeFrames = 1;

const LogWriter& Writer()
{
    static const LogWriter withoutSink;
    return OrvoLogger::Instance ? *OrvoLogger::Instance : withoutSink;
}

}

void Log::Trace(std::string_view msg)
{
    Writer().Trace(msg, StackTrace::Capture(FacadeFrames));
}

void Log::TraceInfo(std::string_view msg)
{
    Writer().Trace(msg, StackTrace::Capture(FacadeFrames));
}

void Log::Debug(std::string_view msg)
{
    Writer().Debug(msg);
}

void Log::Info(std::string_view msg)
{
    Writer().Info(msg);
}

void Log::Warning(std::string_view msg)
{
    Writer().Warning(msg);
}

void Log::Error(std::string_view msg)
{
    Writer().Error(msg, StackTrace::Capture(FacadeFrames));
}

void Log::Error(const std::exception& e)
{
    Writer().Error(e);
}

void Log::Error(std::exception_ptr e)
{
    Writer().Error(e);
}

void Log::Console(std::string_view message)
{
    Writer().Console(message);
}

}
