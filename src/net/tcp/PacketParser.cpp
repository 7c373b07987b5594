/*
 * Reads a length and then a body from the channel's buffer, remembering between calls which of the
 * two comes next.
 */
#include "net/tcp/PacketParser.h"

#include "core/Exception.h"
#include "net/message/LittleEndian.h"

#include <fmt/core.h>

namespace Orvo {

bool PacketParser::Parse()
{
    // Once read, the length stays in packetSize_ until the whole body has come, so a later call
    // does not read it again.
    if ((state_ == ParserState::PacketSize && !ParseSize()) || buffer_.Length() < packetSize_) {
        return false;
    }
    MemoryStream.clear();
    buffer_.Read(MemoryStream, packetSize_);
    state_ = ParserState::PacketSize;
    return true;
}

bool PacketParser::ParseSize()
{
    const size_t length = serviceType_ == ServiceType::Inner ? InnerPacketSizeLength : OuterPacketSizeLength;
    if (buffer_.Length() < length) {
        return false;
    }
    // The shorter prefix leaves the high bytes zero.
    std::array<uint8_t, InnerPacketSizeLength> cache{};
    // Outer bytes 2C 01 become 2C 01 00 00, which is 300.
    buffer_.Read(cache, 0, length);
    const auto size = LittleEndian::Read<int32_t>(cache, 0);
    if (size < Packet::MinPacketSize || size > MaxPacketSize) {
        throw Exception(fmt::format("recv packet size error, 可能是外网探测端口: {}", size));
    }
    packetSize_ = size;
    state_ = ParserState::PacketBody;
    return true;
}

}
