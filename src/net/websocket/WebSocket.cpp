/*
 * Runs either end of a WebSocket with Beast on the io_context of a SocketLoop. The methods of
 * WebSocket bind an operation of Connection into a SocketWait, so nothing starts before the wait
 * is awaited, and the loop later resumes the coroutine through the completion. The handlers under
 * way share the Connection, which therefore outlives its WebSocket until they are gone; Abort
 * mutes them. Opening and closing handshakes run under a deadline that StartDeadline sets and
 * EndHandshake lifts, while sends and receives have none.
 */
#include "net/websocket/WebSocket.h"

#include "core/Exception.h"
#include "core/log/Log.h"
#include "net/socket/SocketLoop.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <algorithm>

namespace Orvo {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using boost::system::error_code;
using Tcp = asio::ip::tcp;
using Completion = SocketWait::Completion;

constexpr std::chrono::seconds HandshakeTimeout{30};
constexpr std::string_view NotFoundResponse =
    "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

// A type of this namespace, so that Beast's unqualified call finds the async_teardown below by
// argument-dependent lookup and prefers it to the one for plain sockets.
struct Socket : asio::basic_stream_socket<Tcp, asio::io_context::executor_type> {
    using basic_stream_socket::basic_stream_socket;
};

// Beast calls this once the close messages have been exchanged. Its own version would wait, without
// limit, for the peer to close the TCP connection too.
template <class Handler>
void async_teardown(beast::role_type /*role*/, Socket& socket, Handler&& handler)
{
    // Posted, since a handler must not run inside the call that starts its operation.
    asio::post(socket.get_executor(),
               beast::bind_front_handler(std::forward<Handler>(handler), error_code{}));
}

// The query is cut off before the comparison: "/chat?room=1" is compared as "/chat/", and
// "/chat/a" as "/chat/a/".
bool LiesUnder(std::string_view target, const std::vector<std::string>& paths)
{
    // With the slash, "/chat" lies under "/chat/" and "/chatter" does not.
    const std::string path = std::string{target.substr(0, target.find('?'))} + '/';
    return std::ranges::any_of(paths, [&](const std::string& prefix) { return path.starts_with(prefix); });
}

}

class WebSocket::Connection : public std::enable_shared_from_this<Connection> {
public:
    explicit Connection(SocketLoop& loop)
        : stream_(loop.Context()), resolver_(loop.Context()), deadline_(loop.Context())
    {
        stream_.binary(true);
        // Sends each message as one frame, where Beast would split one that is larger than its
        // write buffer.
        stream_.auto_fragment(false);
        // The channel has a limit of its own.
        stream_.read_message_max(0);
        // Runs during a read, so that Receive can tell a close by the peer from a broken
        // connection. Once set, the flag stays: a later ping does not clear it.
        stream_.control_callback([this](beast::websocket::frame_type type, beast::string_view) {
            hasPeerClosed_ = hasPeerClosed_ || type == beast::websocket::frame_type::close;
        });
    }

    void Adopt(TcpSocket& accepted)
    {
        // Asio wants the protocol along with a bare handle. It is taken from the peer's address,
        // before Release gives the handle away.
        const bool isV4 = accepted.RemoteEndPoint().value().address.family == AddressFamily::InterNetwork;
        stream_.next_layer().assign(isV4 ? Tcp::v4() : Tcp::v6(), accepted.Release());
    }

    void Abort()
    {
        // Set before anything is cancelled, so that the cancelled handlers find it and skip their
        // steps. They are then destroyed together with the completions they hold, which ends the
        // waiting coroutines.
        isAborted_ = true;
        deadline_.cancel();
        CloseSocket();
    }

    void Connect(const Url& url, const Completion& done)
    {
        StartDeadline();
        url_ = url;
        error_code isName;
        // A literal address needs no lookup. Parsing a name as an address fails, and that error
        // leads on to the resolver.
        if (const auto address = asio::ip::make_address(url.host, isName); !isName) {
            untried_ = {{address, url.port}};
            // With one endpoint to try, this begins a connect and returns. It does not call `done`
            // itself, which SocketWait forbids during the start.
            ConnectToNext({}, done);
            return;
        }
        // The results do not fit Handler, so this lambda keeps the connection alive through
        // `self`, and the check for an abort is left to ConnectToNext.
        resolver_.async_resolve(url.host, std::to_string(url.port),
                                [this, self = shared_from_this(),
                                 done](const error_code& error, const Tcp::resolver::results_type& found) {
                                    untried_.assign(found.begin(), found.end());
                                    // host_not_found is reported only when the list came back
                                    // empty. Once an address has been tried, its own error takes
                                    // this place.
                                    ConnectToNext(error ? error : asio::error::host_not_found, done);
                                });
    }

    void Accept(const std::vector<std::string>& paths, const Completion& done)
    {
        StartDeadline();
        // The request is read here rather than by Beast's accept, so that its path can be checked
        // first. The buffer and the request are members because they must last until the read
        // ends.
        beast::http::async_read(
            stream_.next_layer(), requestBytes_, request_, Then([=, this](error_code error) {
                if (error) {
                    EndHandshake(error, done);
                } else if (LiesUnder(request_.target(), paths)) {
                    // Given the request that was already read, Beast checks it and answers without
                    // reading another.
                    stream_.async_accept(request_, EndingHandshake(done));
                } else {
                    // Whether the answer gets out is ignored: the handshake fails with bad_target
                    // either way, or with a timeout if the deadline has passed.
                    stream_.next_layer().async_write_some(
                        asio::buffer(NotFoundResponse),
                        Then([=, this](error_code) { EndHandshake(beast::http::error::bad_target, done); }));
                }
            }));
    }

    void Send(std::span<const uint8_t> message, const Completion& done)
    {
        stream_.async_write(asio::const_buffer{message.data(), message.size()},
                            Then([done](error_code error) { done(FaultOf(error), {}); }));
    }

    void Receive(std::span<uint8_t> bytes, const Completion& done)
    {
        stream_.async_read_some(
            asio::mutable_buffer{bytes.data(), bytes.size()},
            Handler{shared_from_this(), [this, done](error_code error, size_t count) {
                        // Whether our answer to a close message still reached the peer makes no difference.
                        if (hasPeerClosed_) {
                            // A read that meets a close message ends with an error. It is turned
                            // into a result here, so that the caller can tell a close from a
                            // failure.
                            done(nullptr, {.isClose = true});
                        } else {
                            // One message may take several reads: 3000 bytes can come as 1000 with
                            // endOfMessage false and then 2000 with it true.
                            done(FaultOf(error), {.count = count, .endOfMessage = stream_.is_message_done()});
                        }
                    }});
    }

    void Close(uint16_t status, const std::string& description, const Completion& done)
    {
        // Without a deadline, a peer that never answers the close message would keep the caller
        // waiting.
        StartDeadline();
        stream_.async_close({static_cast<beast::websocket::close_code>(status), description},
                            EndingHandshake(done));
    }

private:
    // The one type of handler that Beast sees. It keeps the connection alive, and is mute once that has
    // been aborted.
    struct Handler {
        std::shared_ptr<Connection> connection;
        // Holds the completion, and through it the suspended coroutine, so a handler destroyed
        // without being called ends that coroutine too.
        std::function<void(error_code, size_t)> step;

        // The default count lets one type serve the operations that report a size and those that
        // report an error alone.
        void operator()(const error_code& error, size_t count = 0) const
        {
            if (!connection->isAborted_) {
                step(error, count);
            }
        }
    };

    static std::exception_ptr FaultOf(const error_code& error)
    {
        return error ? std::make_exception_ptr(Exception("WebSocket: " + error.message())) : nullptr;
    }

    Handler Then(std::function<void(error_code)> step)
    {
        return {shared_from_this(), [step = std::move(step)](error_code error, size_t) { step(error); }};
    }

    Handler EndingHandshake(const Completion& done)
    {
        return Then([this, done](error_code error) { EndHandshake(error, done); });
    }

    void StartDeadline()
    {
        isShakingHands_ = true;
        deadline_.expires_after(HandshakeTimeout);
        deadline_.async_wait(Then([this](error_code cancelled) {
            // cancel() cannot call back a timer handler that is already queued. Such a one arrives
            // without an error, and but for isShakingHands_ it would close a connection that has
            // just been opened.
            if (!cancelled && isShakingHands_) {
                hasTimedOut_ = true;
                // Closing makes the pending step of the handshake fail. That step then reaches
                // EndHandshake, so `done` is called from there and not a second time from here.
                CloseSocket();
            }
        }));
    }

    void EndHandshake(error_code error, const Completion& done)
    {
        isShakingHands_ = false;
        deadline_.cancel();
        // A timeout shows up as a cancelled operation, so hasTimedOut_ overrides the error. The
        // call comes last because it resumes the coroutine, which may start the next operation at
        // once.
        done(FaultOf(hasTimedOut_ ? asio::error::timed_out : error), {});
    }

    // A name may have several addresses, of which not all need answer.
    void ConnectToNext(error_code lastError, const Completion& done)
    {
        if (isAborted_) {
            return;
        }
        // After a timeout the remaining addresses are left alone, since the deadline has fired and
        // would not bound another attempt.
        if (untried_.empty() || hasTimedOut_) {
            EndHandshake(lastError, done);
            return;
        }
        // async_connect opens a closed socket with the protocol of its endpoint. The socket of a
        // failed IPv6 attempt would not do for an IPv4 address that follows.
        CloseSocket();
        Socket& socket = stream_.next_layer();
        socket.async_connect(untried_.front(), Then([this, &socket, done](error_code error) {
                                 // set_option stores its failure in the same `error`, so a socket
                                 // that refuses the option counts as a failed attempt, and the
                                 // next address gets its turn.
                                 if (error || socket.set_option(Tcp::no_delay{true}, error)) {
                                     ConnectToNext(error, done);
                                 } else {
                                     stream_.async_handshake(url_.authority, url_.target,
                                                             EndingHandshake(done));
                                 }
                             }));
        // As for every TcpSocket: a child process must not keep the connection open.
        fcntl(socket.native_handle(), F_SETFD, FD_CLOEXEC);
        // The attempt has begun, and its handler runs from the loop, not before this line. If it
        // fails, the next call finds the following address in front.
        untried_.erase(untried_.begin());
    }

    // Operations under way on the socket end with an error. The lookup is cancelled too, for an
    // abort or a timeout that comes while the name is still being resolved.
    void CloseSocket()
    {
        error_code ignored;
        std::ignore = stream_.next_layer().close(ignored);
        resolver_.cancel();
    }

    // The `false` leaves out support for compressed messages.
    beast::websocket::stream<Socket, false> stream_;
    Tcp::resolver resolver_;
    asio::steady_timer deadline_;

    // A client's.
    Url url_;
    std::vector<Tcp::endpoint> untried_;

    // A server's.
    beast::flat_buffer requestBytes_;
    beast::http::request<beast::http::empty_body> request_;

    bool isShakingHands_ = false;
    bool hasTimedOut_ = false;
    bool hasPeerClosed_ = false;
    bool isAborted_ = false;
};

WebSocket::WebSocket(SocketLoop& loop) : connection_(std::make_shared<Connection>(loop)) {}

WebSocket::WebSocket(SocketLoop& loop, TcpSocket& socket) : WebSocket(loop)
{
    connection_->Adopt(socket);
}

WebSocket::~WebSocket()
{
    // Dropping connection_ would not be enough, since pending operations share it and would keep
    // the socket open.
    Log::Guard([this] { connection_->Abort(); });
}

SocketWait WebSocket::ConnectAsync(Url url)
{
    // The bound function holds its own share of the connection, as in the methods below, so the
    // wait does not refer to this object.
    return SocketWait{std::bind_front(&Connection::Connect, connection_, std::move(url))};
}

SocketWait WebSocket::AcceptAsync(std::vector<std::string> paths)
{
    return SocketWait{std::bind_front(&Connection::Accept, connection_, std::move(paths))};
}

SocketWait WebSocket::SendAsync(std::span<const uint8_t> message)
{
    return SocketWait{std::bind_front(&Connection::Send, connection_, message)};
}

SocketWait WebSocket::ReceiveAsync(std::span<uint8_t> bytes)
{
    return SocketWait{std::bind_front(&Connection::Receive, connection_, bytes)};
}

SocketWait WebSocket::CloseAsync(uint16_t status, std::string description)
{
    return SocketWait{std::bind_front(&Connection::Close, connection_, status, std::move(description))};
}

}
