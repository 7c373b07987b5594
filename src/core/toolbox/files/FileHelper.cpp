#include "core/toolbox/files/FileHelper.h"

#include "core/Exception.h"

#include <boost/algorithm/string/predicate.hpp>
#include <fnmatch.h>

#include <algorithm>

namespace Orvo {

namespace {

namespace fs = std::filesystem;

struct Listing {
    std::vector<fs::path> files;
    std::vector<fs::path> directories;
};

Listing List(const fs::path& dir)
{
    Listing listing;
    for (const fs::directory_entry& entry : fs::directory_iterator{dir}) {
        (entry.is_directory() ? listing.directories : listing.files).push_back(entry.path());
    }
    std::ranges::sort(listing.files);
    std::ranges::sort(listing.directories);
    return listing;
}

std::string FullPath(const fs::path& path)
{
    return fs::absolute(path).lexically_normal().string();
}

}

std::vector<fs::path> FileHelper::GetAllFiles(const Path& dir, const std::string& searchPattern)
{
    std::vector<Path> files;
    GetAllFiles(files, dir, searchPattern);
    return files;
}

void FileHelper::GetAllFiles(std::vector<Path>& files, const Path& dir, const std::string& searchPattern)
{
    const Listing listing = List(dir);
    for (const Path& file : listing.files) {
        if (fnmatch(searchPattern.c_str(), file.filename().c_str(), 0) == 0) {
            files.push_back(file);
        }
    }
    for (const Path& directory : listing.directories) {
        GetAllFiles(files, directory, searchPattern);
    }
}

void FileHelper::CleanDirectory(const Path& dir)
{
    if (!fs::is_directory(dir)) {
        return;
    }
    const Listing listing = List(dir);
    for (const Path& directory : listing.directories) {
        fs::remove_all(directory);
    }
    for (const Path& file : listing.files) {
        fs::remove(file);
    }
}

void FileHelper::CopyDirectory(const Path& srcDir, const Path& tgtDir)
{
    if (boost::istarts_with(FullPath(tgtDir), FullPath(srcDir))) {
        throw Exception("父目录不能拷贝到子目录！");
    }
    if (!fs::is_directory(srcDir)) {
        return;
    }
    fs::create_directories(tgtDir);
    const Listing listing = List(srcDir);
    for (const Path& file : listing.files) {
        fs::copy_file(file, tgtDir / file.filename(), fs::copy_options::overwrite_existing);
    }
    for (const Path& directory : listing.directories) {
        CopyDirectory(directory, tgtDir / directory.filename());
    }
}

void FileHelper::ReplaceExtensionName(const Path& srcDir, const std::string& extensionName,
                                      const std::string& newExtensionName)
{
    if (!fs::is_directory(srcDir)) {
        return;
    }
    for (const Path& file : GetAllFiles(srcDir)) {
        const std::string name = file.filename().string();
        if (!name.ends_with(extensionName) || extensionName == newExtensionName) {
            continue;
        }
        const Path target =
            file.parent_path() / (name.substr(0, name.size() - extensionName.size()) + newExtensionName);
        if (fs::exists(fs::symlink_status(target))) {
            throw fs::filesystem_error("cannot rename", file, target,
                                       std::make_error_code(std::errc::file_exists));
        }
        fs::rename(file, target);
    }
}

}
