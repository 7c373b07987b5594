#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Whole buffers to and from zlib streams.
namespace Orvo::ZipHelper {

// At the highest level.
[[nodiscard]] std::vector<uint8_t> Compress(std::span<const uint8_t> content);

// These throw for anything but a complete stream.
[[nodiscard]] std::vector<uint8_t> Decompress(std::span<const uint8_t> content);
[[nodiscard]] std::vector<uint8_t> Decompress(std::span<const uint8_t> content, int offset, int count);

}
