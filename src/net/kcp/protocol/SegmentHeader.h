#pragma once

#include "net/message/LittleEndian.h"

namespace Orvo {

enum class SegmentCommand : uint8_t { Push = 81, Ack = 82, WindowAsk = 83, WindowTell = 84 };

// What stands in front of every KCP segment. A datagram is a run of segments, each followed by its data.
struct SegmentHeader {
    static constexpr size_t Size = 24;

    uint32_t conversation = 0;
    SegmentCommand command = SegmentCommand::Push;

    // How many more segments the message has after this one.
    uint8_t fragmentsLeft = 0;

    // How many segments the sender can take, counted from `expected`.
    uint16_t window = 0;

    // A push's time of sending and its number. An acknowledgement repeats both.
    uint32_t timestamp = 0;
    uint32_t sequence = 0;

    // The first push that the sender lacks, which acknowledges all before it.
    uint32_t expected = 0;

    uint32_t length = 0;

    // Both take at least Size bytes.
    [[nodiscard]] static SegmentHeader Read(std::span<const uint8_t> bytes)
    {
        return {
            .conversation = LittleEndian::Read<uint32_t>(bytes, 0),
            .command = SegmentCommand{bytes[4]},
            .fragmentsLeft = bytes[5],
            .window = LittleEndian::Read<uint16_t>(bytes, 6),
            .timestamp = LittleEndian::Read<uint32_t>(bytes, 8),
            .sequence = LittleEndian::Read<uint32_t>(bytes, 12),
            .expected = LittleEndian::Read<uint32_t>(bytes, 16),
            .length = LittleEndian::Read<uint32_t>(bytes, 20),
        };
    }

    void Write(std::span<uint8_t> bytes) const
    {
        LittleEndian::Write(bytes, 0, conversation);
        bytes[4] = static_cast<uint8_t>(command);
        bytes[5] = fragmentsLeft;
        LittleEndian::Write(bytes, 6, window);
        LittleEndian::Write(bytes, 8, timestamp);
        LittleEndian::Write(bytes, 12, sequence);
        LittleEndian::Write(bytes, 16, expected);
        LittleEndian::Write(bytes, 20, length);
    }
};

}
