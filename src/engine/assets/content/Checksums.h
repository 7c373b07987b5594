#pragma once

#include <filesystem>
#include <string_view>

namespace Orvo {

// Reads every file that the asset build made, and throws with the first that is missing or has changed since.
// Files whose path in the content folder begins with `editable` are left out.
void VerifyChecksums(const std::filesystem::path& contentFolder, std::string_view editable);

}
