/*
 * Converts between message objects and their bytes, with the hub's registry linking type and
 * opcode. MessageToStream leaves the actor id zero, for Packet::WireBytes to fill in for Inner
 * services. ReadMessage finds the opcode where the service type puts it and deserializes what
 * follows.
 */
#include "net/message/MessageSerializeHelper.h"

#include "core/toolbox/serialize/SerializeHelper.h"
#include "net/hub/NetServices.h"
#include "net/message/LittleEndian.h"

#include <fmt/core.h>

namespace Orvo {

Ref<MemoryStream> MessageSerializeHelper::GetStream(int32_t count)
{
    Ref<MemoryStream> stream = MakeRef<MemoryStream>();
    // A negative count would otherwise turn into a huge size_t, which reserve refuses by throwing.
    stream->reserve(std::max(count, 0));
    return stream;
}

std::pair<uint16_t, Ref<MemoryStream>> MessageSerializeHelper::MessageToStream(const Object& message,
                                                                               Ref<MemoryStream> spare)
{
    const uint16_t opcode = NetServices::Instance->GetOpcode(Type{typeid(message)});
    Ref<MemoryStream> stream = spare ? std::move(spare) : GetStream();
    SerializeHelper::Serialize(message, *stream, Packet::MessageIndex);
    ByteHelper::WriteTo(*stream, Packet::ActorIdIndex, int64_t{0});
    ByteHelper::WriteTo(*stream, Packet::OpcodeIndex, opcode);
    return {opcode, std::move(stream)};
}

MessageSerializeHelper::Received MessageSerializeHelper::ReadMessage(ServiceType serviceType,
                                                                     std::span<const uint8_t> bytes)
{
    const bool isInner = serviceType == ServiceType::Inner;
    const int opcodeIndex = isInner ? Packet::OpcodeIndex : Packet::KcpOpcodeIndex;
    const size_t bodyIndex = opcodeIndex + Packet::OpcodeLength;
    // One check covers every header read below: 10 bytes for Inner, 2 otherwise. A message of
    // exactly that size passes, with an empty body.
    if (bytes.size() < bodyIndex) {
        throw SerializationException(fmt::format("message shorter than its header: {}", bytes.size()));
    }
    const auto opcode = LittleEndian::Read<uint16_t>(bytes, opcodeIndex);
    const Type type = NetServices::Instance->GetType(opcode);
    if (!type) {
        throw SerializationException(fmt::format("unknown opcode: {}", opcode));
    }
    // Only Inner messages carry an actor id; the others report 0.
    return {isInner ? LittleEndian::Read<int64_t>(bytes, Packet::ActorIdIndex) : 0,
            SerializeHelper::Deserialize(type, bytes.subspan(bodyIndex))};
}

}
