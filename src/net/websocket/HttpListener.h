#pragma once

#include "net/socket/TcpListener.h"

#include <list>
#include <string>
#include <vector>

namespace Orvo {

// The listening sockets behind a set of URL prefixes such as "http://127.0.0.1:8080/chat/". The host
// chooses the address to listen on, `*` and `+` standing for all; the Host header is not looked at.
class HttpListener {
public:
    // Gets each connection with the paths that its endpoint serves.
    using Accepted = std::function<void(TcpSocket& socket, const std::vector<std::string>& paths)>;

    // Throws when a prefix is malformed or cannot be listened on.
    HttpListener(SocketLoop& loop, const std::vector<std::string>& prefixes, const Accepted& accepted);

    [[nodiscard]] std::vector<IPEndPoint> LocalEndPoints() const;

    // To be called once a pass, as TcpListener's.
    void AcceptAsync();

private:
    struct Site {
        IPEndPoint endPoint;
        std::vector<std::string> paths;
        std::unique_ptr<TcpListener> listener;
    };

    // A list, because the listeners' callbacks refer to its elements.
    std::list<Site> sites_;
};

}
