#pragma once

#include <boost/locale/utf.hpp>

#include <string_view>

// Reads UTF-8 that may be malformed.
namespace Orvo::Utf8 {

constexpr char32_t Replacement = 0xFFFD;

struct Decoded {
    char32_t codePoint;
    size_t length;
};

// The first character of a text that is not empty. A malformed byte reads as one Replacement.
[[nodiscard]] inline Decoded DecodeFirst(std::string_view text)
{
    namespace utf = boost::locale::utf;
    auto position = text.begin();
    const utf::code_point decoded = utf::utf_traits<char>::decode(position, text.end());
    if (decoded == utf::illegal || decoded == utf::incomplete) {
        return {Replacement, 1};
    }
    return {decoded, static_cast<size_t>(position - text.begin())};
}

}
