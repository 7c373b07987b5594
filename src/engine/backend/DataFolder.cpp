#include "engine/backend/DataFolder.h"

#include "core/Exception.h"
#include "engine/base/ReadFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

namespace Orvo {

namespace {

[[noreturn]] void Throw(std::string_view action, const std::filesystem::path& path, int error)
{
    throw Exception(
        fmt::format("cannot {} {}: {}", action, path.string(), std::generic_category().message(error)));
}

// The number of the error, or zero.
int WriteWholeFile(const std::filesystem::path& file, std::string_view content, DataFolder::Sync sync)
{
    FILE* stream = std::fopen(file.c_str(), "wbe");
    if (!stream) {
        return errno;
    }
    const bool written = std::fwrite(content.data(), 1, content.size(), stream) == content.size() &&
                         std::fflush(stream) == 0 &&
                         (sync == DataFolder::Sync::Skip || fsync(fileno(stream)) == 0);
    const int error = written ? 0 : errno;
    return std::fclose(stream) != 0 && written ? errno : error;
}

}

DataFolder::DataFolder(std::filesystem::path folder, Sync sync) : folder_(std::move(folder)), sync_(sync)
{
    // A limit on the size of files is then a failed write like any other, and not the end of the process.
    std::signal(SIGXFSZ, SIG_IGN);

    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) {
        Throw("create the data folder", folder_, error.value());
    }
    descriptor_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
        Throw("open the data folder", folder_, errno);
    }
    // The lock is on the folder itself, so it works where nothing can be written, and a kill leaves nothing
    // behind. A file system without locks is no reason to refuse the game.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw Exception("another game is already running on the data folder " + folder_.string());
    }
}

DataFolder::~DataFolder()
{
    close(descriptor_);
}

std::optional<std::string> DataFolder::Read(std::string_view name) const
{
    const std::filesystem::path file = PathOf(name);
    if (access(file.c_str(), F_OK) != 0 && errno == ENOENT) {
        return std::nullopt;
    }
    return ReadFile(file);
}

void DataFolder::Write(std::string_view name, std::string_view content)
{
    if (beforeWrite) {
        beforeWrite(content);
    }
    const std::filesystem::path file = PathOf(name);
    const std::string temporary = file.string() + ".tmp";
    int error = WriteWholeFile(temporary, content, sync_);
    if (error == 0 && std::rename(temporary.c_str(), file.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        unlink(temporary.c_str());
        Throw("write", file, error);
    }
    // Some file systems cannot sync a folder, and the new file is in place either way.
    if (sync_ == Sync::ToDisk) {
        fsync(descriptor_);
    }
}

std::filesystem::path DataFolder::SetAside(std::string_view name)
{
    const std::filesystem::path file = PathOf(name);
    for (int number = 1;; ++number) {
        std::filesystem::path aside = fmt::format("{}.unreadable-{}", file.string(), number);
        if (access(aside.c_str(), F_OK) != 0) {
            if (std::rename(file.c_str(), aside.c_str()) != 0) {
                Throw("rename", file, errno);
            }
            return aside;
        }
    }
}

}
