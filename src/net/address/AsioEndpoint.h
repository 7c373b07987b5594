#pragma once

#include "net/address/IPEndPoint.h"

#include <sys/socket.h>

#include <cstring>

// Between our endpoints and Asio's, of any protocol, for the few source files that include Asio.
namespace Orvo {

template <class Endpoint>
[[nodiscard]] Endpoint ToAsio(const IPEndPoint& endPoint)
{
    sockaddr_storage native;
    const size_t size = endPoint.ToSockaddr(native);
    Endpoint converted;
    std::memcpy(converted.data(), &native, size);
    return converted;
}

template <class Endpoint>
[[nodiscard]] IPEndPoint FromAsio(const Endpoint& endpoint)
{
    return IPEndPoint::FromSockaddr(*endpoint.data());
}

}
