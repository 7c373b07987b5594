/*
 * Makes endpoints from text, resolves host names and lists the machine's own addresses. The
 * one-string ToIPEndPoint() splits off the port and hands over to the two-argument form, which
 * checks the range and takes literal addresses alone; a name has to go through GetHostAddress()
 * first. Lists from the system are held by a unique_ptr, so they are freed even when an exception
 * cuts the work short.
 */
#include "net/address/NetworkHelper.h"

#include "core/Exception.h"

#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if_arp.h>
#include <netdb.h>
#include <netpacket/packet.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <memory>
#include <utility>

#ifdef _WIN32
#include <winsock2.h>
#endif

namespace Orvo {

namespace {

bool IsOfFamily(const ifaddrs& entry, int family)
{
    // An interface may be listed without an address, and then the pointer is null.
    return entry.ifa_addr && entry.ifa_addr->sa_family == family;
}

// Wireless interfaces pass for Ethernet at the link layer, so the kernel is asked about those.
bool IsEthernetLink(const ifaddrs& entry)
{
    std::error_code ignored;
    // The family must be tested first, as the cast holds for packet addresses only. A failed look
    // into /sys counts as not wireless.
    return IsOfFamily(entry, AF_PACKET) &&
           reinterpret_cast<const sockaddr_ll*>(entry.ifa_addr)->sll_hatype == ARPHRD_ETHER &&
           !std::filesystem::exists(fmt::format("/sys/class/net/{}/wireless", entry.ifa_name), ignored);
}

}

IPEndPoint NetworkHelper::ToIPEndPoint(std::string_view host, int32_t port)
{
    // The cast below would wrap 65536 to 0 and -1 to 65535. Port 0 is let through.
    if (!std::in_range<uint16_t>(port)) {
        throw ArgumentException(fmt::format("not a port: {}", port));
    }
    return {IPAddress::Parse(host), static_cast<uint16_t>(port)};
}

IPEndPoint NetworkHelper::ToIPEndPoint(std::string_view address)
{
    // The last colon is the one before the port: "[::1]:7000" splits into "[::1]" and 7000. IPv6
    // without brackets splits there too, so "fe80::1:7000" is read as fe80::1 with port 7000.
    if (const size_t colon = address.rfind(':'); colon != std::string_view::npos) {
        int32_t port = 0;
        const char* last = address.data() + address.size();
        const auto [end, error] = std::from_chars(address.data() + colon + 1, last, port);
        // Both tests are needed: the first catches an empty or overflowing number, the second a
        // tail as in "7000x".
        if (error == std::errc{} && end == last) {
            return ToIPEndPoint(address.substr(0, colon), port);
        }
    }
    throw ArgumentException(fmt::format("not a host and a port: {}", address));
}

std::optional<IPAddress> NetworkHelper::GetHostAddress(const std::string& hostName)
{
    // Without a socket type the system would list each address once for every type.
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    const int error = getaddrinfo(hostName.c_str(), nullptr, &hints, &first);
    // A name that exists but has no address is no failure: the list stays null, and the caller
    // gets nullopt.
    if (error != 0 && error != EAI_NODATA) {
        throw Exception(fmt::format("cannot resolve {}: {}", hostName, gai_strerror(error)));
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> answer{first, freeaddrinfo};
    std::vector<IPAddress> addresses;
    for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
        addresses.push_back(IPEndPoint::FromSockaddr(*entry->ai_addr).address);
    }
    return PreferIPv4(addresses);
}

std::optional<IPAddress> NetworkHelper::PreferIPv4(std::span<const IPAddress> addresses)
{
    if (addresses.empty()) {
        return std::nullopt;
    }
    const auto v4 = std::ranges::find(addresses, AddressFamily::InterNetwork, &IPAddress::family);
    // The first IPv4 address wins; with none, the last of the list is taken.
    return v4 != addresses.end() ? *v4 : addresses.back();
}

std::vector<std::string> NetworkHelper::GetAddressIPs()
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        throw Exception("cannot list the network interfaces: " + std::generic_category().message(errno));
    }
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> entries{first, freeifaddrs};
    std::vector<std::string> addresses;
    // The link and its IP addresses are separate entries of one list, tied by name alone. Hence
    // the inner pass over the whole list for each Ethernet link.
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        if (!IsEthernetLink(*link)) {
            continue;
        }
        for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
            // A further address may carry a label after its interface's name: "eth0:1".
            const std::string_view name = entry->ifa_name;
            if ((IsOfFamily(*entry, AF_INET) || IsOfFamily(*entry, AF_INET6)) &&
                name.substr(0, name.find(':')) == link->ifa_name) {
                addresses.push_back(IPEndPoint::FromSockaddr(*entry->ifa_addr).address.ToString());
            }
        }
    }
    return addresses;
}

void NetworkHelper::SetSioUdpConnReset([[maybe_unused]] intptr_t socket)
{
#ifdef _WIN32
    constexpr DWORD SioUdpConnReset = 0x9800000C;
    BYTE isReported = 0;
    DWORD returned = 0;
    // On Windows, a datagram sent to a closed port can make a later receive on the socket fail; a
    // false value turns that report off. The result is not looked at, so on failure the socket
    // stays as it was. Elsewhere the method does nothing.
    WSAIoctl(socket, SioUdpConnReset, &isReported, sizeof isReported, nullptr, 0, &returned, nullptr,
             nullptr);
#endif
}

}
