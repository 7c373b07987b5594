#pragma once

#include <cstdint>
#include <string_view>

// A hash of a text that is the same in every process, so it may be stored or sent.
namespace Orvo::StringHashHelper {

// The text is UTF-8; the hash runs over its UTF-16 code units.
[[nodiscard]] int64_t GetLongHashCode(std::string_view str);

// The hash, unsigned, modulo `mode`, which must be above 0.
[[nodiscard]] int32_t Mode(std::string_view strText, int32_t mode);

}
