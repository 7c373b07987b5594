// SocketLoop, TcpSocket and TcpListener share a file because Asio is slow to compile.

#include "core/Exception.h"
#include "core/log/Log.h"
#include "net/address/AsioEndpoint.h"
#include "net/socket/SocketError.h"
#include "net/socket/SocketLoop.h"
#include "net/socket/TcpListener.h"
#include "net/socket/TcpSocket.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <fmt/core.h>

namespace Orvo {

namespace {

namespace asio = boost::asio;
using boost::system::error_code;
using Tcp = asio::ip::tcp;

// Naming the executor spares each operation the cost of a type-erased one.
using Socket = asio::basic_stream_socket<Tcp, asio::io_context::executor_type>;
using Acceptor = asio::basic_socket_acceptor<Tcp, asio::io_context::executor_type>;

// A request only: the system may cap the queue at its own limit.
constexpr int Backlog = 1000;

// Both keep a peer that never pauses from holding up the rest of the network thread's pass.
constexpr int MaxCompletionsPerPoll = 8192;
constexpr int MaxReceivesAtOnce = 32;

Tcp ProtocolOf(AddressFamily family)
{
    return family == AddressFamily::InterNetwork ? Tcp::v4() : Tcp::v6();
}

// A child process that inherited a socket would keep it open after we close it.
void KeepFromChildren(int descriptor)
{
    fcntl(descriptor, F_SETFD, FD_CLOEXEC);
}

// The peer's orderly end of stream is no errno value, so it is reported as Success, which for a
// receive comes with a count of 0.
SocketAsyncEventArgs ResultOf(SocketAsyncOperation operation, const error_code& error, size_t count)
{
    return {operation,
            error == asio::error::eof ? SocketError::Success : SocketError::FromErrno(error.value()), count};
}

}

// The 1 tells Asio that a single thread will run the context.
SocketLoop::SocketLoop() : context_(std::make_unique<asio::io_context>(1)) {}

// Defined here because the header only declares io_context, and unique_ptr needs the whole type to
// delete it.
SocketLoop::~SocketLoop() = default;

void SocketLoop::Poll()
{
    // A context stops whenever it runs out of work.
    context_->restart();
    // Stops early once nothing is ready. Completions beyond the limit stay queued for the next
    // Poll.
    for (int count = 0; count < MaxCompletionsPerPoll && context_->poll_one() > 0; ++count) {
    }
}

// Every pending operation's handler holds a reference to this, so it can outlive its TcpSocket
// until the last of them has ended.
struct TcpSocket::State : std::enable_shared_from_this<State> {
    explicit State(SocketLoop& loop) : socket(loop.Context()) {}

    void Prepare()
    {
        KeepFromChildren(socket.native_handle());
        socket.set_option(Tcp::no_delay{true});
        // Lets read_some and write_some answer would_block at once, where they would otherwise
        // wait and hold up the network thread.
        socket.non_blocking(true);
    }

    void RequireOpen() const
    {
        if (!socket.is_open()) {
            throw InvalidOperationException("the socket is closed");
        }
    }

    auto Handler(SocketAsyncOperation operation)
    {
        // The default count lets one handler serve connects too, which end with an error code
        // alone.
        return [self = shared_from_this(), operation](const error_code& error, size_t count = 0) {
            if (operation == SocketAsyncOperation::Receive) {
                // Stored before the callback runs, because that may call ReceiveAsync, which
                // compares it with `room`.
                self->received = count;
            }
            // Operations cut short by Close or Release still end in a later Poll, but are not
            // reported.
            if (self->socket.is_open()) {
                self->completed(ResultOf(operation, error, count));
            }
        };
    }

    Socket socket;
    Completion completed;
    std::optional<IPEndPoint> remote;
    int receivesAtOnce = 0;

    // A receive that leaves some of its room unused has taken all there was.
    size_t room = 0;
    size_t received = 0;
};

TcpSocket::TcpSocket(SocketLoop& loop, AddressFamily family) : state_(std::make_shared<State>(loop))
{
    state_->socket.open(ProtocolOf(family));
    state_->Prepare();
}

TcpSocket::TcpSocket(SocketLoop& loop, int descriptor, const IPEndPoint& remote)
    : state_(std::make_shared<State>(loop))
{
    error_code error;
    // The descriptor belongs to this constructor from the start, so it has to be closed here if
    // Asio does not take it over.
    if (state_->socket.assign(ProtocolOf(remote.address.family), descriptor, error)) {
        close(descriptor);
        throw std::system_error{error};
    }
    state_->remote = remote;
    state_->Prepare();
}

TcpSocket::~TcpSocket()
{
    Close();
}

void TcpSocket::SetCompletion(Completion completed)
{
    state_->completed = std::move(completed);
}

const std::optional<IPEndPoint>& TcpSocket::RemoteEndPoint() const
{
    return state_->remote;
}

void TcpSocket::ConnectAsync(const IPEndPoint& remote)
{
    state_->remote = remote;
    state_->socket.async_connect(ToAsio<Tcp::endpoint>(remote),
                                 state_->Handler(SocketAsyncOperation::Connect));
}

// Gives the result at once if it can. With nullopt the result comes through the completion, and
// `bytes` must stay valid until then.
TcpSocket::Result TcpSocket::ReceiveAsync(std::span<uint8_t> bytes)
{
    state_->RequireOpen();
    const asio::mutable_buffer buffer{bytes.data(), bytes.size()};
    // True when the last receive filled its room: 4096 of 4096 bytes suggests more is waiting,
    // 1000 of 4096 does not. It also holds for the first call, where both are 0.
    const bool mayBeMore = state_->received == std::exchange(state_->room, bytes.size());
    if (mayBeMore && ++state_->receivesAtOnce <= MaxReceivesAtOnce) {
        error_code error;
        state_->received = state_->socket.read_some(buffer, error);
        if (error != asio::error::would_block) {
            return ResultOf(SocketAsyncOperation::Receive, error, state_->received);
        }
    }
    // Reached when the socket is probably or certainly empty, or after 32 immediate receives in a
    // row. Going through Poll gives other sockets their turn, and the count starts again.
    state_->receivesAtOnce = 0;
    state_->socket.async_read_some(buffer, state_->Handler(SocketAsyncOperation::Receive));
    return std::nullopt;
}

TcpSocket::Result TcpSocket::SendAsync(std::span<const uint8_t> bytes)
{
    state_->RequireOpen();
    const asio::const_buffer buffer{bytes.data(), bytes.size()};
    error_code error;
    // May take only part of the bytes, as may the asynchronous write below, so the caller has to
    // send the rest by the reported count.
    const size_t count = state_->socket.write_some(buffer, error);
    if (error != asio::error::would_block) {
        return ResultOf(SocketAsyncOperation::Send, error, count);
    }
    state_->socket.async_write_some(buffer, state_->Handler(SocketAsyncOperation::Send));
    return std::nullopt;
}

// Hands the descriptor to the caller, who must close it. The socket then counts as closed here, so
// the destructor leaves the descriptor alone.
int TcpSocket::Release()
{
    return state_->socket.release();
}

// May be repeated: closing a closed socket does nothing, which the destructor relies on after an
// earlier Close.
void TcpSocket::Close()
{
    error_code ignored;
    std::ignore = state_->socket.close(ignored);
}

struct TcpListener::State : std::enable_shared_from_this<State> {
    State(SocketLoop& owner, AddressFamily addressFamily, Accepted callback)
        : loop(owner), family(addressFamily), acceptor(owner.Context()), accepted(std::move(callback))
    {
    }

    void Accept()
    {
        // Asio writes to `peer` until the accept ends, so it lives in the state, which the handler
        // keeps alive.
        acceptor.async_accept(peer, [self = shared_from_this()](const error_code& error, Socket socket) {
            if (self->acceptor.is_open()) {
                self->OnAccept(error, socket);
            }
        });
        // Asio never runs a handler inside the call that starts the operation, so this cannot
        // overwrite the reset in OnAccept.
        isAccepting = true;
    }

    void OnAccept(const error_code& error, Socket& socket)
    {
        isAccepting = false;
        if (error) {
            Log::Error(fmt::format("accept error {}", SocketError::FromErrno(error.value())));
            // No new accept is started after an error; the next AcceptAsync does that.
            return;
        }
        // The descriptor moves into the new TcpSocket, and `peer` is read before the next accept
        // reuses it.
        Log::Guard([&] { accepted(std::make_unique<TcpSocket>(loop, socket.release(), FromAsio(peer))); });
        Accept();
    }

    SocketLoop& loop;
    AddressFamily family;
    Acceptor acceptor;
    Accepted accepted;
    bool isAccepting = false;

    // Filled in by the accept under way.
    Tcp::endpoint peer;
};

TcpListener::TcpListener(SocketLoop& loop, const IPEndPoint& endPoint, Accepted accepted)
    : state_(std::make_shared<State>(loop, endPoint.address.family, std::move(accepted)))
{
    Acceptor& acceptor = state_->acceptor;
    try {
        acceptor.open(ProtocolOf(state_->family));
        KeepFromChildren(acceptor.native_handle());
        // Has to come before bind. It lets a restarted server take its port again while old
        // connections linger in TIME_WAIT.
        acceptor.set_option(Acceptor::reuse_address{true});
        acceptor.bind(ToAsio<Tcp::endpoint>(endPoint));
        acceptor.listen(Backlog);
    } catch (const boost::system::system_error& failure) {
        const std::system_error cause{failure.code().value(), std::generic_category()};
        throw Exception("bind error: " + endPoint.ToString(), std::make_exception_ptr(cause));
    }
    // Asked of the system, because binding to port 0 makes it choose the port.
    localEndPoint_ = FromAsio(acceptor.local_endpoint());
}

TcpListener::~TcpListener()
{
    error_code ignored;
    std::ignore = state_->acceptor.close(ignored);
}

void TcpListener::AcceptAsync()
{
    // A second call while an accept is pending does nothing, as two would share `peer`.
    if (!state_->isAccepting) {
        state_->Accept();
    }
}

}
