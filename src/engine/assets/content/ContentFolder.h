#pragma once

#include <filesystem>

namespace Orvo {

// Where the build puts the packages: beside the running program.
[[nodiscard]] inline std::filesystem::path ContentFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}

}
