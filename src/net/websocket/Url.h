#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Orvo {

// The parts of "ws://host:port/target" or "http://host:port/target".
struct Url {
    // The host and the port as they were written.
    std::string authority;

    // Without the brackets of an IPv6 address.
    std::string host;
    uint16_t port = 80;
    std::string target = "/";

    // Throws ArgumentException when the text is malformed or of another scheme.
    [[nodiscard]] static Url Parse(std::string_view text, std::string_view scheme);
};

}
