/*
 * Sends and receives framed messages over one socket, driven by the service's queue. Completions
 * are queued there rather than handled at once, and the service then calls back into the channel.
 * Received bytes go into recvBuffer_, are cut up by parser_ and are handed to NetServices, while
 * outgoing ones wait in sendBuffer_ until the socket has taken them. Failures end in OnError,
 * which disposes the channel, so code that may have failed looks at socket_ or IsDisposed() before
 * going on.
 */
#include "net/tcp/TChannel.h"

#include "core/log/Log.h"
#include "net/ErrorCore.h"
#include "net/hub/NetServices.h"
#include "net/message/MessageSerializeHelper.h"
#include "net/socket/SocketError.h"
#include "net/tcp/TService.h"

#include <fmt/core.h>

namespace Orvo {

TChannel::TChannel(int64_t id, Orvo::ChannelType type, std::unique_ptr<TcpSocket> socket, TService& service)
    : service_(service), parser_(recvBuffer_, service.ServiceType), socket_(std::move(socket))
{
    Id = id;
    ChannelType = type;
    socket_->SetCompletion([this](const SocketAsyncEventArgs& args) { OnComplete(args); });
}

TChannel::TChannel(int64_t id, const IPEndPoint& ipEndPoint, TService& service)
    : TChannel(id, ChannelType::Connect,
               std::make_unique<TcpSocket>(*service.loop_, ipEndPoint.address.family), service)
{
    RemoteAddress = ipEndPoint;
    service_.queue_.Enqueue({TcpOp::Connect, Id});
}

TChannel::TChannel(int64_t id, std::unique_ptr<TcpSocket> socket, TService& service)
    : TChannel(id, ChannelType::Accept, std::move(socket), service)
{
    RemoteAddress = socket_->RemoteEndPoint();
    // The work queued here is looked up by id, and runs after the service has entered the channel
    // in its map.
    OnConnected();
}

void TChannel::Dispose()
{
    if (IsDisposed()) {
        return;
    }
    Log::Info(fmt::format("channel dispose: {} {} {}", Id, RemoteText(), Error));
    socket_ = nullptr;
    // Id is cleared first, because Remove calls Dispose again if the service still holds the
    // channel, and that call must stop at the check above.
    service_.Remove(std::exchange(Id, 0), Error);
}

void TChannel::Send(int64_t actorId, MemoryStream& stream)
{
    if (IsDisposed()) {
        throw Exception("TChannel已经被Dispose, 不能发送消息");
    }
    const bool isInner = service_.ServiceType == ServiceType::Inner;
    const std::span<const uint8_t> packet = Packet::WireBytes(service_.ServiceType, actorId, stream);
    if (packet.size() > (isInner ? PacketParser::MaxPacketSize : UINT16_MAX)) {
        throw Exception(
            fmt::format("send packet too large: {} {}", stream.size(), stream.size() - packet.size()));
    }

    // Bytes that are waiting have a send or a request for one behind them already.
    if (sendBuffer_.Length() == 0) {
        // The service gets to this request only after Send has returned, when the bytes below are
        // in place.
        service_.queue_.Enqueue({TcpOp::StartSend, Id});
    }
    std::array<uint8_t, PacketParser::InnerPacketSizeLength> prefix{};
    ByteHelper::WriteTo(prefix, 0, static_cast<int32_t>(packet.size()));
    // Two of the four bytes are enough for Outer, since the check above limits its packets to
    // 65535 bytes.
    sendBuffer_.Write(std::span{prefix}.first(isInner ? prefix.size() : PacketParser::OuterPacketSizeLength));
    sendBuffer_.Write(packet);
}

void TChannel::ConnectAsync()
{
    // A channel that had this id earlier in the pass leaves its own request behind.
    if (!std::exchange(isConnecting_, true)) {
        socket_->ConnectAsync(*RemoteAddress);
    }
}

void TChannel::OnConnectComplete(const SocketAsyncEventArgs& args)
{
    if (args.socketError != SocketError::Success) {
        OnError(args.socketError);
    } else {
        OnConnected();
    }
}

void TChannel::OnConnected()
{
    isConnected_ = true;
    // Messages sent before the connection stood are still in sendBuffer_, as StartSend does
    // nothing until isConnected_ is set.
    service_.queue_.Enqueue({TcpOp::StartSend, Id});
    service_.queue_.Enqueue({TcpOp::StartRecv, Id});
}

void TChannel::OnComplete(const SocketAsyncEventArgs& args)
{
    service_.queue_.Enqueue({.ChannelId = Id, .SocketAsyncEventArgs = args});
}

void TChannel::StartRecv()
{
    // Goes on while receives finish at once, and stops at a pending one or when the channel has
    // failed.
    while (socket_) {
        TcpSocket::Result result;
        try {
            result = socket_->ReceiveAsync(recvBuffer_.Last());
        } catch (const std::exception& failure) {
            Log::Error(fmt::format("tchannel error: {}\n{}", Id, Exception::FullText(failure)));
            OnError(ErrorCore::ERR_TChannelRecvError);
        }
        if (!result) {
            return;
        }
        HandleRecv(*result);
    }
}

void TChannel::OnRecvComplete(const SocketAsyncEventArgs& args)
{
    HandleRecv(args);
    if (socket_) {
        // Queued rather than called, so that work already waiting for other channels gets its turn
        // first.
        service_.queue_.Enqueue({TcpOp::StartRecv, Id});
    }
}

void TChannel::HandleRecv(const SocketAsyncEventArgs& args)
{
    if (!CheckTransfer(args)) {
        return;
    }
    // Parsing takes bytes out of recvBuffer_, which may reset its indexes, so it has to be done
    // before the next receive is given Last().
    recvBuffer_.Commit(args.bytesTransferred);
    try {
        // OnRead can dispose the channel, hence the look at socket_ before each packet.
        while (socket_ && parser_.Parse()) {
            OnRead(parser_.MemoryStream);
        }
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("ip: {} {}", RemoteText(), Exception::FullText(failure)));
        OnError(ErrorCore::ERR_SocketError);
    }
}

void TChannel::OnRead(std::span<const uint8_t> packet)
{
    try {
        auto [actorId, message] = MessageSerializeHelper::ReadMessage(service_.ServiceType, packet);
        NetServices::Instance->OnRead(service_.Id, Id, actorId, std::move(message));
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("{} {} {}", RemoteText(), packet.size(), Exception::FullText(failure)));
        OnError(ErrorCore::ERR_PacketParserError);
    }
}

void TChannel::StartSend()
{
    // With 10000 bytes from index 0, the first send is offered 8192 and, if it takes them all, the
    // next one 1808. The bytes of a pending send stay in the buffer until OnSendComplete consumes
    // them.
    while (socket_ && isConnected_ && !isSending_ && sendBuffer_.Length() > 0) {
        TcpSocket::Result result;
        try {
            result = socket_->SendAsync(sendBuffer_.First());
        } catch (...) {
            const size_t firstIndex = sendBuffer_.FirstIndex();
            Log::Error(Exception(
                fmt::format("socket set buffer error: {}, {}", CircularBuffer::ChunkSize, firstIndex),
                std::current_exception()));
            OnError(ErrorCore::ERR_SocketCantSend);
            return;
        }
        if (result) {
            HandleSend(*result);
        } else {
            isSending_ = true;
        }
    }
}

void TChannel::OnSendComplete(const SocketAsyncEventArgs& args)
{
    isSending_ = false;
    HandleSend(args);
    if (socket_) {
        service_.queue_.Enqueue({TcpOp::StartSend, Id});
    }
}

void TChannel::HandleSend(const SocketAsyncEventArgs& args)
{
    if (CheckTransfer(args)) {
        sendBuffer_.Consume(args.bytesTransferred);
    }
}

bool TChannel::CheckTransfer(const SocketAsyncEventArgs& args)
{
    if (args.socketError != SocketError::Success) {
        OnError(args.socketError);
    } else if (args.bytesTransferred == 0) {
        // A receive is never given an empty buffer, so no bytes means the end of the stream.
        OnError(ErrorCore::ERR_PeerDisconnect);
    }
    return !IsDisposed();
}

void TChannel::OnError(int32_t error)
{
    Log::Info(fmt::format("TChannel OnError: {} {}", error, RemoteText()));
    // Dispose sets Id to 0, so it is copied for the report below.
    const int64_t channelId = Id;
    service_.Remove(channelId, 0);
    NetServices::Instance->OnError(service_.Id, channelId, error);
}

}
