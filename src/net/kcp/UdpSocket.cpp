/*
 * Wraps a Boost.Asio UDP socket whose calls return at once, and keeps Asio's types out of the
 * header by holding them in Native. The constructor opens the socket for one address family, and
 * Bind is needed only to receive on a chosen endpoint. Sending and receiving treat a socket that
 * is not ready as an ordinary outcome, and throw on other errors.
 */
#include "net/kcp/UdpSocket.h"

#include "net/address/AsioEndpoint.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

namespace Orvo {

namespace asio = boost::asio;
using asio::ip::udp;

struct UdpSocket::Native {
    // Never run: every operation completes at once.
    asio::io_context context;
    // Declared after the context, so that it is destroyed before the context that it refers to.
    udp::socket socket{context};
};

UdpSocket::UdpSocket(AddressFamily family) : native_(std::make_unique<Native>())
{
    native_->socket.open(family == AddressFamily::InterNetworkV6 ? udp::v6() : udp::v4());
    // Without this, receive_from would wait for a datagram and hold up the thread that polls.
    native_->socket.non_blocking(true);
}

// Defined here because the unique_ptr needs the complete Native to delete it.
UdpSocket::~UdpSocket() = default;

void UdpSocket::SetBufferSizes(int bytes)
{
    native_->socket.set_option(udp::socket::send_buffer_size{bytes});
    native_->socket.set_option(udp::socket::receive_buffer_size{bytes});
}

void UdpSocket::Bind(const IPEndPoint& endPoint)
{
    native_->socket.bind(ToAsio<udp::endpoint>(endPoint));
}

IPEndPoint UdpSocket::LocalEndPoint() const
{
    return FromAsio(native_->socket.local_endpoint());
}

intptr_t UdpSocket::NativeHandle() const
{
    return native_->socket.native_handle();
}

void UdpSocket::SendTo(std::span<const uint8_t> datagram, const IPEndPoint& receiver)
{
    boost::system::error_code error;
    native_->socket.send_to(asio::buffer(datagram.data(), datagram.size()), ToAsio<udp::endpoint>(receiver),
                            0, error);
    if (error && error != asio::error::would_block && error != asio::error::no_buffer_space) {
        throw boost::system::system_error(error, "send_to");
    }
}

// Reads on past datagrams that are too long. With a buffer of 2048 bytes, one of 3000 fills the
// extra byte too and gives 2049, so it is dropped and the next is tried. `sender` changes only for
// a datagram that is returned. An empty datagram gives 0, which is not the same as none waiting.
std::optional<size_t> UdpSocket::ReceiveFrom(std::span<uint8_t> buffer, IPEndPoint& sender)
{
    // The system cuts a datagram short without saying so. One byte more shows that it was too long.
    uint8_t excess = 0;
    const std::array buffers{asio::buffer(buffer.data(), buffer.size()), asio::buffer(&excess, 1)};
    for (;;) {
        udp::endpoint from;
        boost::system::error_code error;
        const size_t size = native_->socket.receive_from(buffers, from, 0, error);
        if (error == asio::error::would_block) {
            return std::nullopt;
        }
        if (error) {
            throw boost::system::system_error(error, "receive_from");
        }
        if (size <= buffer.size()) {
            sender = FromAsio(from);
            return size;
        }
    }
}

}
