/*
 * Checks that messages are written in the standard Protocol Buffers format and read back from a
 * part of a buffer or from a stream, and that compressed data survives a round trip. Piece wraps a
 * generated message and counts the calls of EndInit, which shows that reading and cloning finish
 * an object once, while writing does not.
 */
#include "core/toolbox/TestMessages.pb.h"
#include "core/toolbox/files/ZipHelper.h"
#include "core/toolbox/serialize/SerializeHelper.h"

#include <gmock/gmock.h>

#include <sstream>

namespace Orvo {
namespace {

using Buffer = std::vector<uint8_t>;

class Piece : public ProtoMessage<Piece, Sample::Piece> {
public:
    int timesEnded = 0;

    void EndInit() override { ++timesEnded; }
};

TEST(SerializeTest, WritesStandardProtocolBuffersAndReadsOnlyThePartGiven)
{
    Piece piece;
    piece.body.set_number(150);
    piece.body.mutable_rotation()->mutable_value()->set_w(1);
    Buffer bytes = SerializeHelper::Serialize(piece);
    EXPECT_EQ(bytes, (Buffer{0x08, 0x96, 0x01, 0x1A, 0x07, 0x0A, 0x05, 0x25, 0x00, 0x00, 0x80, 0x3F}));
    EXPECT_EQ(piece.timesEnded, 0);

    // Filler in front makes the offset matter: reading starts at 4 and takes 3 bytes, which hold
    // the number but nothing of the rotation.
    bytes.insert(bytes.begin(), 4, 0xFF);
    const Ref<Piece> read = SerializeHelper::Deserialize(Type::Of<Piece>(), bytes, 4, 3).As<Piece>();
    EXPECT_EQ(read->body.number(), 150);
    EXPECT_FALSE(read->body.has_rotation());
    EXPECT_EQ(read->timesEnded, 1);
}

TEST(SerializeTest, StreamsFromTheCurrentPositionAndClones)
{
    Piece piece;
    // The original was never finished, so the count of 1 comes from the cloning alone.
    EXPECT_EQ(piece.Clone().As<Piece>()->timesEnded, 1);
    piece.body.set_name("ace");
    EXPECT_EQ(piece.Clone().As<Piece>()->body.name(), "ace");

    std::stringstream stream;
    stream << "head";
    SerializeHelper::Serialize(piece, stream);
    // Skips the four letters of "head"; reading starts where the stream stands.
    stream.seekg(4);
    EXPECT_EQ(SerializeHelper::Deserialize(Type::Of<Piece>(), stream).As<Piece>()->body.name(), "ace");
}

TEST(SerializeTest, RefusesMalformedInputAndForeignTypes)
{
    const Buffer cutShort{0x12, 0x05, 'a'};
    EXPECT_THROW(std::ignore = SerializeHelper::Deserialize(Type::Of<Piece>(), cutShort),
                 SerializationException);
    // Offset 2 and count 2 reach one past the three bytes, so this is an error of range and not of
    // format.
    EXPECT_THROW(std::ignore = SerializeHelper::Deserialize(Type::Of<Piece>(), cutShort, 2, 2),
                 IndexOutOfRangeException);
    // Even an empty buffer is refused when the type is no message.
    EXPECT_THROW(std::ignore = SerializeHelper::Deserialize(Type::Of<Object>(), Buffer{}),
                 SerializationException);
    EXPECT_THROW(std::ignore = SerializeHelper::Serialize(Object{}), SerializationException);
}

TEST(ZipTest, RoundTripsAndRefusesEveryIncompleteStream)
{
    for (const size_t size : {0, 1024, 100'000}) {
        const Buffer content(size, 'x');
        Buffer packed = ZipHelper::Compress(content);
        EXPECT_EQ((Buffer{packed[0], packed[1]}), (Buffer{0x78, 0xDA}));
        // Taken before the filler byte goes in front, so it is the length of the stream alone.
        const auto length = static_cast<int>(packed.size());
        packed.insert(packed.begin(), 0xFF);

        EXPECT_EQ(ZipHelper::Decompress(packed, 1, length), content);
        // Read from offset 0 the filler byte comes first, and the stream is refused.
        EXPECT_THROW(std::ignore = ZipHelper::Decompress(packed), Exception);
        // Tries every shorter length, from 0 to one byte less than the whole, so not even a
        // missing last byte goes unnoticed.
        for (int cut = 0; cut < length; ++cut) {
            EXPECT_THROW(std::ignore = ZipHelper::Decompress(packed, 1, cut), Exception);
        }
    }
}

}
}
