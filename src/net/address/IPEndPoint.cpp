/*
 * Converts addresses and endpoints between text, the library's own value types and the system's
 * socket structures. Parse() lets the system read IPv6 and takes the result through
 * FromSockaddr(), so both ways in share one conversion. Address bytes stay in network order
 * throughout; the port alone is swapped, on the way in and out.
 */
#include "net/address/IPEndPoint.h"

#include "core/Exception.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netdb.h>

#include <cstring>

namespace Orvo {

IPAddress IPAddress::Parse(std::string_view text)
{
    const bool isBracketed = text.starts_with('[') && text.ends_with(']');
    const std::string literal{isBracketed ? text.substr(1, text.size() - 2) : text};

    // The C functions would stop at a zero byte and take what stands before it.
    if (literal.find('\0') == std::string::npos) {
        IPAddress address;
        if (!isBracketed && inet_pton(AF_INET, literal.c_str(), address.bytes.data()) == 1) {
            return address;
        }
        // Unlike inet_pton, this knows of scopes. It looks no name up.
        const addrinfo hints{.ai_flags = AI_NUMERICHOST, .ai_family = AF_INET6};
        if (addrinfo* answer = nullptr; getaddrinfo(literal.c_str(), nullptr, &hints, &answer) == 0) {
            // The answer is copied into a value before the list is freed.
            address = IPEndPoint::FromSockaddr(*answer->ai_addr).address;
            freeaddrinfo(answer);
            return address;
        }
    }
    throw ArgumentException(fmt::format("not an IP address: {}", text));
}

std::string IPAddress::ToString() const
{
    std::array<char, INET6_ADDRSTRLEN> text{};
    inet_ntop(family == AddressFamily::InterNetwork ? AF_INET : AF_INET6, bytes.data(), text.data(),
              text.size());
    // Scope 0 means none. An address fe80::1 with scope 2 becomes "fe80::1%2", a form that Parse()
    // reads too.
    return scopeId == 0 ? text.data() : fmt::format("{}%{}", text.data(), scopeId);
}

IPEndPoint IPEndPoint::FromSockaddr(const sockaddr& native)
{
    IPEndPoint endPoint;
    // Whatever is not IPv6 is read as IPv4, so callers must pass one of these two families, and
    // the object behind the reference must have the full size of its family's structure.
    if (native.sa_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(native);
        endPoint.address = {.family = AddressFamily::InterNetworkV6, .scopeId = v6.sin6_scope_id};
        std::memcpy(endPoint.address.bytes.data(), &v6.sin6_addr, sizeof v6.sin6_addr);
        endPoint.port = ntohs(v6.sin6_port);
    } else {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(native);
        std::memcpy(endPoint.address.bytes.data(), &v4.sin_addr, sizeof v4.sin_addr);
        endPoint.port = ntohs(v4.sin_port);
    }
    return endPoint;
}

// Fills only as many bytes as it returns and leaves the rest of the storage as it was, so the
// length must travel with it.
size_t IPEndPoint::ToSockaddr(sockaddr_storage& native) const
{
    if (address.family == AddressFamily::InterNetworkV6) {
        // Port 7000 is 0x1B58 and has to lie in memory as 1B 58, whatever the byte order of the
        // machine.
        sockaddr_in6 v6{.sin6_family = AF_INET6, .sin6_port = htons(port), .sin6_scope_id = address.scopeId};
        std::memcpy(&v6.sin6_addr, address.bytes.data(), sizeof v6.sin6_addr);
        std::memcpy(&native, &v6, sizeof v6);
        return sizeof v6;
    }
    sockaddr_in v4{.sin_family = AF_INET, .sin_port = htons(port)};
    std::memcpy(&v4.sin_addr, address.bytes.data(), sizeof v4.sin_addr);
    std::memcpy(&native, &v4, sizeof v4);
    return sizeof v4;
}

std::string IPEndPoint::ToString() const
{
    // The brackets keep the colons of an IPv6 address apart from the one before the port.
    return address.family == AddressFamily::InterNetwork ? fmt::format("{}:{}", address.ToString(), port)
                                                         : fmt::format("[{}]:{}", address.ToString(), port);
}

}
