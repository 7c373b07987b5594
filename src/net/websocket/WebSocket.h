#pragma once

#include "net/socket/TcpSocket.h"
#include "net/websocket/SocketWait.h"
#include "net/websocket/Url.h"

#include <vector>

namespace Orvo {

// Either end of a WebSocket, without TLS. It must not outlive its loop, in whose Poll the waits end.
// A failure is thrown from the wait; an opening or closing handshake fails after 30 seconds. Destroying
// this aborts the connection and drops the waits.
class WebSocket {
public:
    static constexpr uint16_t MessageTooBig = 1009;

    // A client, to be opened by ConnectAsync.
    explicit WebSocket(SocketLoop& loop);

    // A server on an accepted socket, to be opened by AcceptAsync.
    WebSocket(SocketLoop& loop, TcpSocket& socket);
    ~WebSocket();

    SocketWait ConnectAsync(Url url);

    // Reads the HTTP request and grants its upgrade, if its path lies under one of `paths`.
    SocketWait AcceptAsync(std::vector<std::string> paths);

    // Sends one binary message. The bytes must last until the wait ends, here as for a receive.
    SocketWait SendAsync(std::span<const uint8_t> message);
    SocketWait ReceiveAsync(std::span<uint8_t> bytes);
    SocketWait CloseAsync(uint16_t status, std::string description);

private:
    class Connection;

    // Shared with the operations under way.
    std::shared_ptr<Connection> connection_;
};

}
