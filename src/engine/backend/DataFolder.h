#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Orvo {

// The folder of the saved data, locked against a second game for as long as this object lives. Owned by the
// backend. Every failure throws with the file and the cause.
class DataFolder {
public:
    // Without syncing a write still survives a kill, but not a loss of power.
    enum class Sync { ToDisk, Skip };

    // Creates the folder if need be.
    explicit DataFolder(std::filesystem::path folder, Sync sync = Sync::ToDisk);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    [[nodiscard]] std::filesystem::path PathOf(std::string_view name) const { return folder_ / name; }

    // Nothing when there is no such file.
    [[nodiscard]] std::optional<std::string> Read(std::string_view name) const;
    // A failure or a kill at any instant leaves the old file or the new one.
    void Write(std::string_view name, std::string_view content);
    // Moves a file to a name that is not taken, and gives its new path.
    std::filesystem::path SetAside(std::string_view name);

    // Told what is about to be written, for tools that check what is saved.
    std::function<void(std::string_view content)> beforeWrite;

private:
    std::filesystem::path folder_;
    Sync sync_;
    int descriptor_ = -1;
};

}
