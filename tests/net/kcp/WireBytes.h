#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

// Datagrams spelled out field by field, with none of the code that the tests are about.
namespace Orvo::WireBytes {

using Bytes = std::vector<uint8_t>;

// Integers, little-endian in as many bytes as their type has, and runs of bytes, one after another.
template <class... Parts>
Bytes Join(const Parts&... parts)
{
    Bytes bytes;
    const auto append = [&]<class Part>(const Part& part) {
        if constexpr (std::integral<Part>) {
            for (size_t i = 0; i < sizeof(Part); ++i) {
                bytes.push_back(static_cast<uint8_t>(static_cast<uint64_t>(part) >> (8 * i)));
            }
        } else {
            bytes.insert(bytes.end(), part.begin(), part.end());
        }
    };
    (append(parts), ...);
    return bytes;
}

constexpr uint8_t Push = 81;
constexpr uint8_t Ack = 82;
constexpr uint8_t WindowAsk = 83;
constexpr uint8_t WindowTell = 84;

struct Segment {
    uint32_t conv = 0;
    uint8_t cmd = Push;
    uint8_t frg = 0;
    uint16_t wnd = 128;
    uint32_t ts = 0;
    uint32_t sn = 0;
    uint32_t una = 0;
    Bytes data;

    [[nodiscard]] Bytes Encode() const
    {
        return Join(conv, cmd, frg, wnd, ts, sn, una, static_cast<uint32_t>(data.size()), data);
    }
};

// Text that differs from place to place and from seed to seed. peer.go makes the same.
inline std::string Pattern(size_t size, size_t seed)
{
    std::string text(size, '\0');
    for (size_t i = 0; i < size; ++i) {
        text[i] = static_cast<char>((seed + i) % 251);
    }
    return text;
}

}
