#pragma once

#include <memory>

namespace boost::asio {
class io_context;
}

namespace Orvo {

// Watches the sockets of one service, which owns it. It has no thread: operations end inside Poll, on
// the network thread. Destroying it drops those still under way.
class SocketLoop {
public:
    SocketLoop();
    ~SocketLoop();

    // Runs the completions that are ready, without waiting.
    void Poll();

    [[nodiscard]] boost::asio::io_context& Context() { return *context_; }

private:
    std::unique_ptr<boost::asio::io_context> context_;
};

}
