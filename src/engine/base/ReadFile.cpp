/*
 * Reads a file in blocks of 16384 bytes until its end or an error, and closes it on each way out.
 */
#include "engine/base/ReadFile.h"

#include "core/Exception.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace Orvo {

std::string ReadFile(const std::filesystem::path& file)
{
    const std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(file.c_str(), "rb"), std::fclose);
    std::string content;
    std::array<char, 16384> block;
    while (stream && !std::feof(stream.get()) && !std::ferror(stream.get())) {
        // The last block is usually short, so just the bytes that were read are appended.
        content.append(block.data(), std::fread(block.data(), 1, block.size(), stream.get()));
    }
    if (!stream || std::ferror(stream.get())) {
        // Taken first, before other calls can change errno.
        const std::string cause = std::generic_category().message(errno);
        throw Exception("cannot read " + file.string() + ": " + cause);
    }
    return content;
}

}
