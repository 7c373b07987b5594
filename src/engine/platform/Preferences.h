#pragma once

#include <string>
#include <string_view>

namespace Orvo {

// Strings and integers by key that outlast the process. Owned by the Engine, which flushes them at quit
// when something has changed.
class Preferences {
public:
    [[nodiscard]] bool HasKey(std::string_view key) const;
    // A value of the other kind reads as the fallback.
    [[nodiscard]] std::string GetString(std::string_view key, std::string fallback = {}) const;
    [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);

    // A failure is logged, leaves the old file whole, and is made good by the next flush that works.
    void Flush();
};

}
