#pragma once

#include "net/address/IPEndPoint.h"

#include <memory>
#include <optional>
#include <span>

namespace Orvo {

// A UDP socket that never blocks, shared by a KService and its channels on the network thread.
// Failures throw.
class UdpSocket {
public:
    explicit UdpSocket(AddressFamily family);
    ~UdpSocket();

    // The system may grant less.
    void SetBufferSizes(int bytes);

    void Bind(const IPEndPoint& endPoint);
    [[nodiscard]] IPEndPoint LocalEndPoint() const;
    [[nodiscard]] intptr_t NativeHandle() const;

    // A datagram for which the system has no room is lost, as it might have been on the way.
    void SendTo(std::span<const uint8_t> datagram, const IPEndPoint& receiver);

    // The size of the next datagram, if one is waiting. One that is larger than `buffer` is dropped.
    [[nodiscard]] std::optional<size_t> ReceiveFrom(std::span<uint8_t> buffer, IPEndPoint& sender);

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

}
