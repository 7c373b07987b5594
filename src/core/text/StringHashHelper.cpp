#include "core/text/StringHashHelper.h"

#include "core/Exception.h"
#include "core/text/Utf8.h"

#include <fmt/core.h>

#include <iterator>

namespace Orvo {

namespace {
constexpr uint64_t Multiplier = 1313;
}

int64_t StringHashHelper::GetLongHashCode(std::string_view str)
{
    std::u16string units;
    while (!str.empty()) {
        const Utf8::Decoded next = Utf8::DecodeFirst(str);
        boost::locale::utf::utf_traits<char16_t>::encode(next.codePoint, std::back_inserter(units));
        str.remove_prefix(next.length);
    }
    uint64_t hash = 0;
    for (const char16_t unit : units) {
        hash = (hash * Multiplier + (unit >> 8)) * Multiplier + (unit & 0xFF);
    }
    return static_cast<int64_t>(hash);
}

int32_t StringHashHelper::Mode(std::string_view strText, int32_t mode)
{
    if (mode <= 0) {
        throw Exception(fmt::format("string mode < 0: {0} {1}", strText, mode));
    }
    return static_cast<int32_t>(static_cast<uint64_t>(GetLongHashCode(strText)) % mode);
}

}
