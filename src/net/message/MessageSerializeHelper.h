#pragma once

#include "core/Object.h"
#include "core/Ref.h"
#include "net/message/Packet.h"

#include <utility>

// Turns messages into the layout of Packet.h and back, by the hub's registry. Any thread may call it.
namespace Orvo::MessageSerializeHelper {

struct Received {
    int64_t actorId = 0;
    Ref<Object> message;
};

// An empty stream with room for `count` bytes.
[[nodiscard]] Ref<MemoryStream> GetStream(int32_t count = 0);

// The opcode, 0 for a type without one, and a send buffer whose actor id is zero. The buffer is
// `spare`, overwritten, if one is given.
[[nodiscard]] std::pair<uint16_t, Ref<MemoryStream>> MessageToStream(const Object& message,
                                                                     Ref<MemoryStream> spare = nullptr);

// Reads one whole message as it came off the wire. Throws SerializationException when it is shorter
// than its header, its opcode is unknown or its body is malformed.
[[nodiscard]] Received ReadMessage(ServiceType serviceType, std::span<const uint8_t> bytes);

}
