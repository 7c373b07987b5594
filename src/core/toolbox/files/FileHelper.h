#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Operations on whole directory trees, which they visit in the order of names. Errors of the file
// system pass on as std::filesystem::filesystem_error.
namespace Orvo::FileHelper {

using Path = std::filesystem::path;

// Depth first, each directory's files before its subdirectories. The pattern is a shell's: "*.txt".
[[nodiscard]] std::vector<Path> GetAllFiles(const Path& dir, const std::string& searchPattern = "*");
void GetAllFiles(std::vector<Path>& files, const Path& dir, const std::string& searchPattern = "*");

// Empties the directory, if it exists.
void CleanDirectory(const Path& dir);

// Overwrites existing files. Refuses any target whose full path starts with the source's, ignoring
// case, so "data2" is refused as a copy of "data" too.
void CopyDirectory(const Path& srcDir, const Path& tgtDir);

// Renames each file whose name ends with `extensionName`. Fails rather than replace another file.
void ReplaceExtensionName(const Path& srcDir, const std::string& extensionName,
                          const std::string& newExtensionName);

}
