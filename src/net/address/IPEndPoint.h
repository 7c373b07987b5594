#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct sockaddr;
struct sockaddr_storage;

namespace Orvo {

enum class AddressFamily : uint8_t { InterNetwork, InterNetworkV6 };

// An IPv4 or IPv6 address, as a value that needs no socket library's headers. The default is 0.0.0.0.
struct IPAddress {
    AddressFamily family = AddressFamily::InterNetwork;

    // In network order; IPv4 uses the first four.
    std::array<uint8_t, 16> bytes{};
    uint32_t scopeId = 0;

    [[nodiscard]] static IPAddress Loopback() { return {.bytes = {127, 0, 0, 1}}; }

    // Takes a literal address, for IPv6 with or without brackets. Throws ArgumentException.
    [[nodiscard]] static IPAddress Parse(std::string_view text);

    [[nodiscard]] std::string ToString() const;
    bool operator==(const IPAddress&) const = default;
};

// An address and a port.
struct IPEndPoint {
    IPAddress address;
    uint16_t port = 0;

    // From and to the form that the system's socket calls take; ToSockaddr gives its length.
    [[nodiscard]] static IPEndPoint FromSockaddr(const sockaddr& native);
    size_t ToSockaddr(sockaddr_storage& native) const;

    // "10.0.0.5:7000" or "[::1]:7000".
    [[nodiscard]] std::string ToString() const;
    bool operator==(const IPEndPoint&) const = default;
};

}
