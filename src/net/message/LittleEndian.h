#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <span>

// Integer fields of messages and datagrams. Unlike ByteHelper, these leave checking the length to the caller,
// who does it once for a whole header.
namespace Orvo::LittleEndian {

static_assert(std::endian::native == std::endian::little);

template <std::integral T>
[[nodiscard]] T Read(std::span<const uint8_t> bytes, size_t offset)
{
    T value;
    std::memcpy(&value, bytes.subspan(offset, sizeof(T)).data(), sizeof(T));
    return value;
}

template <std::integral T>
void Write(std::span<uint8_t> bytes, size_t offset, T value)
{
    std::memcpy(bytes.subspan(offset, sizeof(T)).data(), &value, sizeof(T));
}

}
