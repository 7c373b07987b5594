/*
 * Cuts a URL from left to right into string views, authority first, then target, port and host.
 * What breaks the form throws ArgumentException; a port or target that is left out keeps its
 * default.
 */
#include "net/websocket/Url.h"

#include "core/Exception.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace Orvo {

Url Url::Parse(std::string_view text, std::string_view scheme)
{
    const auto require = [&](bool holds) {
        if (!holds) {
            throw ArgumentException(fmt::format("not a URL of the form {}://host:port/: {}", scheme, text));
        }
    };
    const std::string start = fmt::format("{}://", scheme);
    require(text.starts_with(start));
    require(std::ranges::none_of(text, [](unsigned char character) { return character <= ' '; }));

    const std::string_view rest = text.substr(start.size());
    std::string_view host = rest.substr(0, rest.find_first_of("/?"));
    Url url{.authority = std::string{host}};
    const std::string_view target = rest.substr(host.size());
    // The default target is "/" already, so a leading slash is dropped: "/chat" stays "/chat", and
    // "?a=1" becomes "/?a=1".
    url.target += target.substr(target.starts_with('/') ? 1 : 0);

    // "[::1]" has colons but no port and skips this; "[::1]:8080" is cut at its last colon.
    if (const size_t colon = host.rfind(':'); colon != std::string_view::npos && !host.ends_with(']')) {
        const char* last = host.data() + host.size();
        const auto [end, error] = std::from_chars(host.data() + colon + 1, last, url.port);
        // from_chars reports 70000 as out of range for the port, and stops short of `last` on
        // "80a".
        require(error == std::errc{} && end == last);
        host = host.substr(0, colon);
    }
    const bool isBracketed = host.starts_with('[') && host.ends_with(']');
    url.host = isBracketed ? host.substr(1, host.size() - 2) : host;
    require(!url.host.empty());
    return url;
}

}
