/*
 * Carries messages over one WebSocket with coroutines that nothing awaits. An accepted channel
 * goes straight to its loops, while a connecting one finishes its handshake first and keeps what
 * is sent meanwhile in the queue. The coroutines hold a reference to the channel, so that it
 * outlives its removal from the service. A failure to connect, send, receive or parse ends in
 * OnError, which has the service remove and dispose the channel before NetServices hears of it.
 */
#include "net/websocket/WChannel.h"

#include "core/log/Log.h"
#include "net/ErrorCore.h"
#include "net/hub/NetServices.h"
#include "net/message/MessageSerializeHelper.h"
#include "net/websocket/WService.h"

#include <fmt/core.h>

namespace Orvo {

WChannel::WChannel(int64_t id, std::unique_ptr<WebSocket> webSocket, WService& service)
    : service_(service), webSocket_(std::move(webSocket)), isConnected_(true)
{
    Id = id;
    ChannelType = ChannelType::Accept;
}

WChannel::WChannel(int64_t id, std::unique_ptr<WebSocket> webSocket, std::string connectUrl,
                   WService& service)
    : service_(service), webSocket_(std::move(webSocket)), connectUrl_(std::move(connectUrl))
{
    Id = id;
    ChannelType = ChannelType::Connect;
}

void WChannel::Start()
{
    // The service posts this call, so the channel may have been disposed in between, and
    // webSocket_ would be null.
    if (IsDisposed()) {
        return;
    }
    if (ChannelType == ChannelType::Connect) {
        ConnectAsync(connectUrl_).Coroutine();
    } else {
        StartLoops();
    }
}

void WChannel::Dispose()
{
    Id = 0;
    isConnected_ = false;
    // This aborts the connection and destroys the coroutines suspended on it. One that is running,
    // as when OnError leads here, goes on to its end.
    webSocket_ = nullptr;
}

OrvoTask<> WChannel::ConnectAsync(std::string url)
{
    const Ref<WChannel> held = *this;
    try {
        co_await webSocket_->ConnectAsync(Url::Parse(url, "ws"));
        isConnected_ = true;
        StartLoops();
    } catch (const std::exception& failure) {
        Log::Error(failure);
        OnError(ErrorCore::ERR_WebsocketConnectError);
    }
}

void WChannel::StartLoops()
{
    StartRecv().Coroutine();
    // Sends what was queued while the handshake ran.
    StartSend().Coroutine();
}

void WChannel::Send(Ref<MemoryStream> stream)
{
    queue_.Enqueue(std::move(stream));
    StartSend().Coroutine();
}

OrvoTask<> WChannel::StartSend()
{
    // One sender at a time: a call during a send returns here, and the loop under way finds the
    // new message when it looks at the queue again.
    if (std::exchange(isSending_, true)) {
        co_return;
    }
    const Ref<WChannel> held = *this;
    try {
        while (isConnected_ && !queue_.IsEmpty()) {
            // Held across the send, for which the bytes must last.
            const Ref<MemoryStream> stream = queue_.Dequeue();
            co_await webSocket_->SendAsync(Packet::WireBytes(service_.ServiceType, 0, *stream));
        }
    } catch (const std::exception& failure) {
        Log::Error(failure);
        OnError(ErrorCore::ERR_WebsocketSendError);
    }
    isSending_ = false;
}

OrvoTask<> WChannel::StartRecv()
{
    const Ref<WChannel> held = *this;
    try {
        // The spare byte tells a message that is too big from one whose last frame is empty.
        const auto cache = std::make_unique_for_overwrite<std::array<uint8_t, MaxMessageSize + 1>>();
        size_t count = 0;
        while (!IsDisposed()) {
            // Writes behind the earlier parts of the same message: after a read of 1000 bytes, the
            // next starts at offset 1000.
            const auto received = co_await webSocket_->ReceiveAsync(std::span{*cache}.subspan(count));
            count += received.count;
            if (received.isClose) {
                OnError(ErrorCore::ERR_WebsocketPeerReset);
            } else if (count > MaxMessageSize) {
                // A send begun from here on would fail, and be reported in place of the real cause.
                isConnected_ = false;
                co_await webSocket_->CloseAsync(WebSocket::MessageTooBig,
                                                fmt::format("message too big: {}", MaxMessageSize));
                OnError(ErrorCore::ERR_WebsocketMessageTooBig);
            } else if (received.endOfMessage) {
                // Hands over the finished length and sets the count back to zero, so that the next
                // message starts at the front of the buffer.
                OnRead(std::span{*cache}.first(std::exchange(count, 0)));
            }
        }
    } catch (const std::exception& failure) {
        Log::Error(failure);
        OnError(ErrorCore::ERR_WebsocketRecvError);
    }
}

// A message that cannot be parsed costs the channel, and so does an exception from the handling in
// NetServices, since both lie in the same try.
void WChannel::OnRead(std::span<const uint8_t> bytes)
{
    try {
        auto [actorId, message] = MessageSerializeHelper::ReadMessage(service_.ServiceType, bytes);
        NetServices::Instance->OnRead(service_.Id, Id, actorId, std::move(message));
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("{} {} {}", RemoteText(), bytes.size(), Exception::FullText(failure)));
        OnError(ErrorCore::ERR_PacketParserError);
    }
}

void WChannel::OnError(int32_t error)
{
    Log::Info(fmt::format("WChannel error: {} {}", error, RemoteText()));
    // Copied first, because the removal disposes the channel and sets Id to zero, while
    // NetServices needs the id it knew.
    const int64_t channelId = Id;
    service_.Remove(channelId, 0);
    NetServices::Instance->OnError(service_.Id, channelId, error);
}

}
