#pragma once

#include "core/log/LogWriter.h"
#include "core/world/Options.h"

namespace Orvo {

// The logger of servers and tools, which filters by the Options record when there is one.
class Logger : public Singleton<Logger>, public LogWriter {
public:
    [[nodiscard]] bool CheckLogLevel(int level) const override
    {
        return !Options::Instance || Options::Instance->LogLevel <= level;
    }

private:
    [[nodiscard]] bool EchoesConsole() const override
    {
        return Options::Instance && Options::Instance->Console == 1;
    }
};

}
