#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Orvo {

class DataFolder;

// Strings and integers by key that outlast the process. Owned by the Engine, which flushes them at quit
// when something has changed.
class Preferences {
public:
    static constexpr std::string_view FileName = "prefs.json";

    // A file that cannot be read is reported and kept under another name, and the preferences start empty.
    explicit Preferences(DataFolder& folder);

    [[nodiscard]] bool HasKey(std::string_view key) const;
    // A value of the other kind reads as the fallback.
    [[nodiscard]] std::string GetString(std::string_view key, std::string fallback = {}) const;
    [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);

    // A failure is logged, leaves the old file whole, and is made good by the next flush that works.
    void Flush();

private:
    using Value = std::variant<int, std::string>;

    void Load();
    void Set(std::string_view key, Value value);
    template <typename T>
    [[nodiscard]] T Get(std::string_view key, T fallback) const;

    DataFolder& folder_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
    // An unreadable file still stands where the next flush would write.
    bool blocked_ = false;
};

}
