#pragma once

#include "net/ServiceType.h"
#include "net/tcp/CircularBuffer.h"

namespace Orvo {

enum class ParserState : int32_t { PacketSize = 0, PacketBody = 1 };

// Cuts a channel's received bytes into packets, each a little-endian length and that many bytes.
class PacketParser {
public:
    static constexpr int InnerPacketSizeLength = 4;
    static constexpr int OuterPacketSizeLength = 2;
    static constexpr int MaxPacketSize = 0xFFFF0;

    // The last whole packet, without its length. The next Parse overwrites it.
    Orvo::MemoryStream MemoryStream;

    PacketParser(CircularBuffer& buffer, ServiceType serviceType) : buffer_(buffer), serviceType_(serviceType)
    {
    }

    // Takes one packet out of the buffer, if all of it is there. Throws on a length that cannot be right.
    [[nodiscard]] bool Parse();

private:
    [[nodiscard]] bool ParseSize();

    CircularBuffer& buffer_;
    ServiceType serviceType_;
    ParserState state_ = ParserState::PacketSize;
    size_t packetSize_ = 0;
};

}
