#pragma once

#include <filesystem>
#include <string>

// Checksums of files.
namespace Orvo::MD5Helper {

// 32 lower-case hexadecimal digits. Throws when the file cannot be read.
[[nodiscard]] std::string FileMD5(const std::filesystem::path& filePath);

}
