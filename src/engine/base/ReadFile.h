#pragma once

#include <filesystem>
#include <string>

namespace Orvo {

// A file's whole content. Throws with the file and the cause.
[[nodiscard]] std::string ReadFile(const std::filesystem::path& file);

}
