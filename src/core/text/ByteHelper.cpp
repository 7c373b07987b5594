#include "core/text/ByteHelper.h"

#include "core/Exception.h"
#include "core/text/Utf8.h"

#include <fmt/core.h>

#include <charconv>

namespace Orvo {

void ByteHelper::RequireRange(size_t size, int64_t offset, int64_t count)
{
    if (offset < 0 || count < 0 || static_cast<size_t>(offset + count) > size) {
        throw IndexOutOfRangeException(
            fmt::format("{} bytes at {} are outside a buffer of {}", count, offset, size));
    }
}

ByteHelper::Bytes ByteHelper::Slice(Bytes bytes, int offset, int count)
{
    RequireRange(bytes.size(), offset, count);
    return bytes.subspan(offset, count);
}

std::string ByteHelper::ToHex(uint8_t b)
{
    return fmt::format("{:02X}", b);
}

std::string ByteHelper::ToHex(Bytes bytes)
{
    return ToHex(bytes, "X2");
}

std::string ByteHelper::ToHex(Bytes bytes, int offset, int count)
{
    return count > 0 ? ToHex(Slice(bytes, offset, count)) : "";
}

std::string ByteHelper::ToHex(Bytes bytes, std::string_view format)
{
    uint8_t digits = 1;
    const char* end = format.data() + format.size();
    if (format.find_first_of("XxDd") != 0 || std::from_chars(format.data() + 1, end, digits).ptr != end) {
        throw ArgumentException(fmt::format("not a format for bytes: {}", format));
    }
    const std::string pattern =
        fmt::format("{{:0{}{}}}", std::max<int>(digits, 1), format[0] == 'D' ? 'd' : format[0]);
    std::string text;
    for (const uint8_t b : bytes) {
        text += fmt::format(fmt::runtime(pattern), b);
    }
    return text;
}

std::string ByteHelper::ToStr(Bytes bytes)
{
    return Utf8ToStr(bytes);
}

std::string ByteHelper::ToStr(Bytes bytes, int index, int count)
{
    return Utf8ToStr(bytes, index, count);
}

std::string ByteHelper::Utf8ToStr(Bytes bytes)
{
    std::string text;
    std::string_view rest{reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    while (!rest.empty()) {
        const Utf8::Decoded next = Utf8::DecodeFirst(rest);
        text += next.codePoint == Utf8::Replacement ? "\uFFFD" : rest.substr(0, next.length);
        rest.remove_prefix(next.length);
    }
    return text;
}

std::string ByteHelper::Utf8ToStr(Bytes bytes, int index, int count)
{
    return Utf8ToStr(Slice(bytes, index, count));
}

}
