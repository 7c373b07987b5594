#pragma once

#include <fmt/core.h>
#include <netdb.h>

#include <optional>
#include <string>

namespace Orvo {

// Why the system cannot give an IPv4 address for the name, or nothing when it can. A bare machine may
// have no hosts file, and then not even "localhost" resolves, so the tests of name lookup skip with this.
inline std::optional<std::string> CannotResolve(const std::string& name)
{
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    const int error = getaddrinfo(name.c_str(), nullptr, &hints, &found);
    if (error != 0) {
        return fmt::format("this machine cannot resolve {}: {}", name, gai_strerror(error));
    }
    freeaddrinfo(found);
    return std::nullopt;
}

}
