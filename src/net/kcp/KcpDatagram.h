#pragma once

#include "net/message/LittleEndian.h"

// What a KService's socket carries. Every datagram opens with its type, the sender's conn and the
// receiver's. In a MSG the receiver's conn is also the start of the first KCP segment.
namespace Orvo {

namespace KcpProtocalType {
constexpr uint8_t SYN = 1;
constexpr uint8_t ACK = 2;
constexpr uint8_t FIN = 3;
constexpr uint8_t MSG = 4;
constexpr uint8_t RouterReconnectSYN = 5;
constexpr uint8_t RouterReconnectACK = 6;
constexpr uint8_t RouterSYN = 7;
constexpr uint8_t RouterACK = 8;
}

namespace KcpDatagram {

constexpr int SenderIndex = 1;
constexpr int ReceiverIndex = 5;
constexpr int HeaderSize = 9;

// A FIN adds its error code to the header, and a reconnect probe and its answer add a number.
constexpr int NumberedSize = 13;

constexpr int MaxSize = 2048;

// Both write to the start of `buffer`, and give the part that they wrote.
inline std::span<const uint8_t> Write(std::span<uint8_t> buffer, uint8_t type, uint32_t sender,
                                      uint32_t receiver)
{
    buffer[0] = type;
    LittleEndian::Write(buffer, SenderIndex, sender);
    LittleEndian::Write(buffer, ReceiverIndex, receiver);
    return buffer.first(HeaderSize);
}

inline std::span<const uint8_t> Write(std::span<uint8_t> buffer, uint8_t type, uint32_t sender,
                                      uint32_t receiver, uint32_t number)
{
    Write(buffer, type, sender, receiver);
    LittleEndian::Write(buffer, HeaderSize, number);
    return buffer.first(NumberedSize);
}

}

}
