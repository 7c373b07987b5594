/*
 * Turns URL prefixes into listening sockets, one for each distinct endpoint, and hands each
 * accepted socket to the callback with the paths that belong to its endpoint.
 */
#include "net/websocket/HttpListener.h"

#include "core/Exception.h"
#include "net/address/NetworkHelper.h"
#include "net/websocket/Url.h"

#include <algorithm>

namespace Orvo {

namespace {

IPEndPoint EndPointOf(const Url& prefix)
{
    if (prefix.host == "*" || prefix.host == "+") {
        return {.port = prefix.port};
    }
    const std::optional<IPAddress> address = NetworkHelper::GetHostAddress(prefix.host);
    if (!address) {
        throw ArgumentException("no address for " + prefix.host);
    }
    return {*address, prefix.port};
}

}

HttpListener::HttpListener(SocketLoop& loop, const std::vector<std::string>& prefixes,
                           const Accepted& accepted)
{
    for (const std::string& text : prefixes) {
        if (!text.ends_with('/')) {
            throw ArgumentException("a URL prefix must end in '/': " + text);
        }
        const Url prefix = Url::Parse(text, "http");
        const IPEndPoint endPoint = EndPointOf(prefix);
        // Prefixes for '*' and '+' on port 8080 both have the default address, and so share one
        // site with two paths.
        const auto known = std::ranges::find(sites_, endPoint, &Site::endPoint);
        Site& site = known != sites_.end() ? *known : sites_.emplace_back(Site{.endPoint = endPoint});
        site.paths.push_back(prefix.target);
    }
    // This waits until the prefixes are sorted in, because each callback keeps a reference to its
    // Site and needs the full list of paths.
    for (Site& site : sites_) {
        // The socket is destroyed when the callback returns, so `accepted` has to take over what
        // it needs before then, for instance with Release.
        site.listener = std::make_unique<TcpListener>(
            loop, site.endPoint,
            [&site, accepted](std::unique_ptr<TcpSocket> socket) { accepted(*socket, site.paths); });
    }
}

std::vector<IPEndPoint> HttpListener::LocalEndPoints() const
{
    std::vector<IPEndPoint> endPoints;
    endPoints.reserve(sites_.size());
    for (const Site& site : sites_) {
        endPoints.push_back(site.listener->LocalEndPoint());
    }
    return endPoints;
}

void HttpListener::AcceptAsync()
{
    for (const Site& site : sites_) {
        site.listener->AcceptAsync();
    }
}

}
