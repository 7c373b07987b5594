#pragma once

#include <string_view>

namespace Orvo {

// The engine's log, on standard error. Any thread may write to it.
class Console {
public:
    void Log(std::string_view line);
    void Warning(std::string_view line);
    void Error(std::string_view line);

    [[nodiscard]] int ErrorCount() const;
};

}
