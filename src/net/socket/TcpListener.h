#pragma once

#include "net/socket/TcpSocket.h"

namespace Orvo {

// A listening socket. It must not outlive its loop, whose Poll hands out the connections.
class TcpListener {
public:
    // What this throws is logged.
    using Accepted = std::function<void(std::unique_ptr<TcpSocket>)>;

    // Listens from here on. Throws "bind error", with a std::system_error inside, when it cannot.
    TcpListener(SocketLoop& loop, const IPEndPoint& endPoint, Accepted accepted);
    ~TcpListener();

    [[nodiscard]] const IPEndPoint& LocalEndPoint() const { return localEndPoint_; }

    // Accepts until an attempt fails, which is logged; does nothing while it is at it. Calling this once
    // a pass thus keeps a lasting failure, such as a lack of descriptors, from spinning within one.
    void AcceptAsync();

private:
    struct State;

    std::shared_ptr<State> state_;
    IPEndPoint localEndPoint_;
};

}
