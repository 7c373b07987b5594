/*
 * Checks the text helpers on small inputs with known answers: bytes written as hexadecimal or
 * decoded as UTF-8, integers written into a buffer, string hashes, and enum members looked up by
 * value or name.
 */
#include "core/reflection/EnumHelper.h"
#include "core/text/ByteHelper.h"
#include "core/text/StringHashHelper.h"
#include "support/Throws.h"

namespace Orvo {
namespace {

using Buffer = std::vector<uint8_t>;

// The values are out of order in the declaration. Sorted they run -3, 0, 2, 7, which gives Joker
// index 0 and Clubs index 3.
enum class Suit { Clubs = 7, None = 0, Joker = -3, Hearts = 2 };
BOOST_DESCRIBE_ENUM(Suit, Clubs, None, Joker, Hearts)

TEST(ByteHelperTest, WritesBytesAsText)
{
    const Buffer bytes{0x0A, 0xFF, 0x00};
    EXPECT_EQ(ByteHelper::ToHex(bytes[0]), "0A");
    EXPECT_EQ(ByteHelper::ToHex(bytes), "0AFF00");
    // Without a width nothing is padded, so 0x0A gives "a" and 0x00 gives "0"; "D3" writes three
    // decimal digits for each byte.
    EXPECT_EQ(ByteHelper::ToHex(bytes, "x"), "aff0");
    EXPECT_EQ(ByteHelper::ToHex(bytes, "D3"), "010255000");
    EXPECT_EQ(ByteHelper::ToHex(bytes, 1, 1), "FF");
    EXPECT_EQ(ByteHelper::ToHex(bytes, 9, -1), "");
    EXPECT_THROW(std::ignore = ByteHelper::ToHex(bytes, 2, 2), IndexOutOfRangeException);
    EXPECT_THROW(std::ignore = ByteHelper::ToHex(bytes, ""), ArgumentException);

    const Buffer text{'a', 0xC3, 0xA9, 0xFF, 'z'};
    EXPECT_EQ(ByteHelper::ToStr(text), "aé\uFFFDz");
    // The cut after two bytes separates 0xC3 from its continuation byte, so a replacement
    // character takes its place.
    EXPECT_EQ(ByteHelper::Utf8ToStr(text, 0, 2), "a\uFFFD");
}

TEST(ByteHelperTest, WritesIntegersLowestByteFirstAndNeverOutsideTheBuffer)
{
    Buffer bytes(12);
    ByteHelper::WriteTo(bytes, 2, int16_t{-2});
    ByteHelper::WriteTo(bytes, 4, int64_t{0x0807060504030201});
    // Four bytes from index 9 would need index 12 of a 12-byte buffer. The comparison below shows
    // that nothing was written before the throw.
    EXPECT_THROW(ByteHelper::WriteTo(bytes, 9, uint32_t{}), IndexOutOfRangeException);
    EXPECT_THROW(ByteHelper::WriteTo(bytes, -1, uint8_t{}), IndexOutOfRangeException);
    EXPECT_EQ(bytes, (Buffer{0, 0, 0xFE, 0xFF, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(StringHashTest, HashesUtf16CodeUnitsAndWraps)
{
    // This is 1313 squared: each UTF-16 unit feeds in its high byte and then its low byte,
    // multiplying by 1313 before each.
    constexpr int64_t Step = 1'723'969;
    const std::pair<const char*, int64_t> cases[] = {
        {"", 0},
        {"AB", 65 * Step + 66},
        {"\u4E2D", 0x4E * 1313 + 0x2D},
        {"\U0001F0A1", (0xD8 * 1313 + 0x3C) * Step + (0xDC * 1313 + 0xA1)},
        {"blackjacks", -4'924'524'481'602'338'935},
    };
    for (const auto& [text, hash] : cases) {
        EXPECT_EQ(StringHashHelper::GetLongHashCode(text), hash) << text;
    }
    // The negative hash is read as unsigned, 13,522,219,592,107,212,681, whose remainder by 1000
    // is 681.
    EXPECT_EQ(StringHashHelper::Mode("blackjacks", 1000), 681);
    EXPECT_THAT([] { std::ignore = StringHashHelper::Mode("s", 0); }, ThrowsText("string mode < 0: s 0"));
}

TEST(EnumHelperTest, FindsMembersByValueAndByExactName)
{
    EXPECT_EQ(EnumHelper::EnumIndex<Suit>(-3), 0);
    EXPECT_EQ(EnumHelper::EnumIndex<Suit>(7), 3);
    EXPECT_EQ(EnumHelper::EnumIndex<Suit>(1), -1);
    EXPECT_EQ(EnumHelper::FromString<Suit>("Hearts"), Suit::Hearts);
    EXPECT_EQ(EnumHelper::FromString<Suit>("hearts"), Suit::None);
    EXPECT_EQ(EnumHelper::ToString(Suit::Joker) + EnumHelper::ToString(Suit{5}), "Joker5");
}

}
}
