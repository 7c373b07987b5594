#pragma once

#include "net/address/IPEndPoint.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace Orvo {

class SocketLoop;

enum class SocketAsyncOperation { Connect, Receive, Send };

// How one operation on a socket ended. The end of the stream is a success with no bytes.
struct SocketAsyncEventArgs {
    SocketAsyncOperation lastOperation{};
    int32_t socketError = 0;
    size_t bytesTransferred = 0;
};

// A stream socket that never blocks, with Nagle's algorithm off. It must not outlive its loop.
class TcpSocket {
public:
    using Completion = std::function<void(const SocketAsyncEventArgs&)>;

    // An operation either gives its result at once, or nothing; then the loop's Poll hands it to
    // `completed` later, unless the socket has been closed by then.
    using Result = std::optional<SocketAsyncEventArgs>;

    // Both throw when the system refuses. The second takes over a descriptor that an accept gave, with
    // the peer that the accept reported.
    TcpSocket(SocketLoop& loop, AddressFamily family);
    TcpSocket(SocketLoop& loop, int descriptor, const IPEndPoint& remote);
    ~TcpSocket();

    void SetCompletion(Completion completed);

    // The peer that it was accepted from or is connecting to. It is kept rather than asked of the system,
    // which no longer knows it once the peer has reset the connection.
    [[nodiscard]] const std::optional<IPEndPoint>& RemoteEndPoint() const;

    // These throw when the operation cannot be started. The bytes must last until it ends.
    void ConnectAsync(const IPEndPoint& remote);
    [[nodiscard]] Result ReceiveAsync(std::span<uint8_t> bytes);
    [[nodiscard]] Result SendAsync(std::span<const uint8_t> bytes);

    // Gives the descriptor up to the caller, still open.
    [[nodiscard]] int Release();
    void Close();

private:
    struct State;

    // Shared with the operations under way.
    std::shared_ptr<State> state_;
};

}
