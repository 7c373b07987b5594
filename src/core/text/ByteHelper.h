#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Bytes as text, and integers as bytes. A part that lies outside its buffer throws
// IndexOutOfRangeException.
namespace Orvo::ByteHelper {

using Bytes = std::span<const uint8_t>;

// Throws unless `count` bytes from `offset` fit into `size`.
void RequireRange(size_t size, int64_t offset, int64_t count);

[[nodiscard]] Bytes Slice(Bytes bytes, int offset, int count);

// Two upper-case digits for each byte.
[[nodiscard]] std::string ToHex(uint8_t b);
[[nodiscard]] std::string ToHex(Bytes bytes);
[[nodiscard]] std::string ToHex(Bytes bytes, int offset, int count);

// The format is X, x or D and a least number of digits, such as "x2".
[[nodiscard]] std::string ToHex(Bytes bytes, std::string_view format);

// Both decode UTF-8, putting U+FFFD in the place of what is malformed.
[[nodiscard]] std::string ToStr(Bytes bytes);
[[nodiscard]] std::string ToStr(Bytes bytes, int index, int count);
[[nodiscard]] std::string Utf8ToStr(Bytes bytes);
[[nodiscard]] std::string Utf8ToStr(Bytes bytes, int index, int count);

// Little-endian, in as many bytes as the type has.
template <std::integral T>
void WriteTo(std::span<uint8_t> bytes, int offset, T num)
{
    RequireRange(bytes.size(), offset, sizeof(T));
    for (size_t i = 0; i < sizeof(T); ++i) {
        bytes[offset + i] = static_cast<uint8_t>(static_cast<uint64_t>(num) >> (8 * i));
    }
}

}
