#pragma once

#include "core/text/ByteHelper.h"
#include "net/ServiceType.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Orvo {

// Bytes in memory: a send buffer, or a message as it was received.
using MemoryStream = std::vector<uint8_t>;

// The layout of a message. A send buffer and an Inner message are an actor id, an opcode and the body;
// an Outer message starts at the opcode. Integers are little-endian.
namespace Packet {

constexpr int MinPacketSize = 2;
constexpr int OpcodeIndex = 8;
constexpr int KcpOpcodeIndex = 0;
constexpr int OpcodeLength = 2;
constexpr int ActorIdIndex = 0;
constexpr int ActorIdLength = 8;
constexpr int MessageIndex = 10;

// The part of a send buffer that goes on the wire. For Inner the actor id is written into the buffer,
// which other channels share, so the bytes hold only until its next use.
[[nodiscard]] inline std::span<const uint8_t> WireBytes(ServiceType serviceType, int64_t actorId,
                                                        MemoryStream& stream)
{
    if (serviceType != ServiceType::Inner) {
        return std::span{stream}.subspan(OpcodeIndex);
    }
    ByteHelper::WriteTo(stream, ActorIdIndex, actorId);
    return stream;
}

}

}
