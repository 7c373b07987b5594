/*
 * Compares the files listed in `checksums.json` with their recorded CRC-32 and stops at the first
 * that differs or cannot be read.
 */
#include "engine/assets/content/Checksums.h"

#include "core/Exception.h"
#include "engine/assets/JsonNode.h"
#include "engine/base/ReadFile.h"

#include <zlib.h>

namespace Orvo {

void VerifyChecksums(const std::filesystem::path& contentFolder, std::string_view editable)
{
    const std::filesystem::path list = contentFolder / "checksums.json";
    for (const auto& [name, checksum] : JsonNode::Parse(ReadFile(list), list).Members()) {
        // Compares characters, not whole folder names: `ui` would also leave out `uikit/a.png`.
        if (name.starts_with(editable)) {
            continue;
        }
        const std::filesystem::path file = contentFolder / name;
        const std::string bytes = ReadFile(file);
        // `crc32_z` takes a `size_t` length, so a large file's size isn't cut to 32 bits.
        if (crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()) !=
            checksum.As<uint64_t>()) {
            throw Exception(file.string() + " is damaged: its checksum is wrong. Delete it and build again.");
        }
    }
}

}
