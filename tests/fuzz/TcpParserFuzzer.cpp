// Feeds a stream to the TCP parser in pieces and reads each packet as a message. What comes out must be
// what a plain walk over the whole stream finds. The input's first bytes choose the service type, the
// size of the pieces and where in its chunk the buffer starts.

#include "core/toolbox/serialize/SerializeHelper.h"
#include "net-echo/Echo.h"
#include "net/hub/NetServices.h"
#include "net/message/LittleEndian.h"
#include "net/message/MessageSerializeHelper.h"
#include "net/tcp/PacketParser.h"
#include "support/VirtualWorld.h"

namespace Orvo {

namespace {

using Bytes = std::span<const uint8_t>;

constexpr size_t SettingsSize = 3;

struct Outcome {
    std::vector<MemoryStream> packets;
    bool hasFailed = false;

    bool operator==(const Outcome&) const = default;
};

struct EchoWorld : VirtualWorld {
    EchoWorld()
    {
        Open(nullptr);
        Assembly assembly{"Fuzz"};
        Echo::Register(assembly);
        Register(std::move(assembly));
        World::AddSingleton<NetServices>();
    }
};

Outcome Walk(Bytes stream, ServiceType type)
{
    Outcome outcome;
    const size_t prefix = type == ServiceType::Inner ? 4 : 2;
    while (stream.size() >= prefix) {
        const size_t size =
            prefix == 4 ? LittleEndian::Read<uint32_t>(stream, 0) : LittleEndian::Read<uint16_t>(stream, 0);
        outcome.hasFailed = size < 2 || size > 1'048'560;
        if (outcome.hasFailed || stream.size() < prefix + size) {
            break;
        }
        outcome.packets.emplace_back(stream.data() + prefix, stream.data() + prefix + size);
        stream = stream.subspan(prefix + size);
    }
    return outcome;
}

Outcome Parse(Bytes stream, ServiceType type, size_t pieceSize, size_t roomInFirstChunk)
{
    CircularBuffer buffer;
    // An empty buffer would start over, so the filling goes only when the first piece is behind it.
    size_t filling = CircularBuffer::ChunkSize - roomInFirstChunk;
    buffer.Commit(filling);
    PacketParser parser{buffer, type};
    Outcome outcome;
    try {
        while (!stream.empty()) {
            const size_t count = std::min({pieceSize, stream.size(), buffer.Last().size()});
            std::copy_n(stream.data(), count, buffer.Last().data());
            buffer.Commit(count);
            buffer.Consume(std::exchange(filling, 0));
            stream = stream.subspan(count);
            while (parser.Parse()) {
                outcome.packets.push_back(parser.MemoryStream);
            }
        }
    } catch (const Exception&) {
        outcome.hasFailed = true;
    }
    return outcome;
}

void Fuzz(Bytes input)
{
    static const EchoWorld world;
    const ServiceType type = input[0] % 2 == 0 ? ServiceType::Outer : ServiceType::Inner;
    const Bytes stream = input.subspan(SettingsSize);
    const Outcome outcome = Parse(stream, type, 1 + input[1] * input[1], input[2]);
    if (outcome != Walk(stream, type)) {
        std::abort();
    }
    try {
        for (const MemoryStream& packet : outcome.packets) {
            static_cast<void>(MessageSerializeHelper::ReadMessage(type, packet));
        }
    } catch (const SerializationException&) {
        // The one way in which a bad message may fail; its channel would read no further.
        return;
    }
}

}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size >= Orvo::SettingsSize) {
        Orvo::Fuzz({data, size});
    }
    return 0;
}
