#pragma once

#include "net/address/IPEndPoint.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Addresses from text, from names and from the host's interfaces. Any thread may call these.
namespace Orvo::NetworkHelper {

// The host must be a literal address. Both throw ArgumentException.
[[nodiscard]] IPEndPoint ToIPEndPoint(std::string_view host, int32_t port);

// A host and a port, split at the last colon.
[[nodiscard]] IPEndPoint ToIPEndPoint(std::string_view address);

// Looks the name up, blocking, and chooses as PreferIPv4 does. Throws when the look-up fails.
[[nodiscard]] std::optional<IPAddress> GetHostAddress(const std::string& hostName);

// The first IPv4 address, or else the last of all.
[[nodiscard]] std::optional<IPAddress> PreferIPv4(std::span<const IPAddress> addresses);

// The addresses of the Ethernet interfaces, interface by interface.
[[nodiscard]] std::vector<std::string> GetAddressIPs();

// Stops a UDP socket from reporting "port unreachable" as a reset, which only Windows does.
void SetSioUdpConnReset(intptr_t socket);

}
