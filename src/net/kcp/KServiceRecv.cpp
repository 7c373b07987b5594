// What a KService does with each datagram that it receives.

#include "core/log/Log.h"
#include "net/ErrorCore.h"
#include "net/address/NetworkHelper.h"
#include "net/hub/NetServices.h"
#include "net/kcp/KService.h"

#include <fmt/core.h>

namespace Orvo {

// Takes datagrams one at a time until ReceiveFrom finds none waiting. cache_ and ipEndPoint_ hold
// only the current datagram and its sender, and the next turn overwrites both, so a handler must
// copy whatever is to outlast its call.
void KService::Recv()
{
    // The socket is tested again after each datagram, because it is gone once the service has been
    // disposed, and a handler may lead to that.
    while (socket_) {
        // After a failure the rest waits for the next pass, so one that persists cannot hold the thread.
        std::optional<size_t> size;
        Log::Guard([&] { size = socket_->ReceiveFrom(cache_, ipEndPoint_); });
        if (!size) {
            return;
        }
        // Without a whole header the conns would be read from bytes that an earlier datagram left
        // in cache_, which is not cleared between turns.
        if (*size < KcpDatagram::HeaderSize) {
            continue;
        }

        // The sides swap here: the sender's conn, at byte 1, is the remote one, and the
        // receiver's, at byte 5, is the local one.
        const Datagram datagram{
            .bytes = std::span{cache_}.first(*size),
            .type = cache_[0],
            .remoteConn = LittleEndian::Read<uint32_t>(cache_, KcpDatagram::SenderIndex),
            .localConn = LittleEndian::Read<uint32_t>(cache_, KcpDatagram::ReceiverIndex),
        };
        // Caught for each datagram, so that one which throws, such as a SYN with an address that
        // does not parse, does not keep those behind it from being handled.
        try {
            Dispatch(datagram);
        } catch (const std::exception& e) {
            Log::Error(fmt::format("kservice error: {} {} {}\n{}", datagram.type, datagram.remoteConn,
                                   datagram.localConn, Exception::FullText(e)));
        }
    }
}

// Chooses the handler by type and size, and drops whatever fits no branch without a word. The
// exact size for a FIN or a reconnect probe guarantees that the four bytes after the header were
// received. An ACK of 10 bytes is ignored, while a SYN or a MSG may have any length from 9 up.
void KService::Dispatch(const Datagram& datagram)
{
    const bool isBare = datagram.bytes.size() == KcpDatagram::HeaderSize;
    const bool isNumbered = datagram.bytes.size() == KcpDatagram::NumberedSize;
    if (datagram.type == KcpProtocalType::MSG) {
        OnMsg(datagram);
    } else if (datagram.type == KcpProtocalType::SYN) {
        OnSyn(datagram);
    } else if (datagram.type == KcpProtocalType::ACK && isBare) {
        OnAck(datagram);
    } else if (datagram.type == KcpProtocalType::FIN && isNumbered) {
        OnFin(datagram);
    } else if (datagram.type == KcpProtocalType::RouterReconnectSYN && isNumbered) {
        OnRouterReconnectSyn(datagram);
    }
}

// Opens a channel for a new remote conn, or finds the one that still waits for its first MSG, and
// sends an ACK in both cases. A peer whose ACK was lost thus gets the same conn again when it
// repeats its SYN.
void KService::OnSyn(const Datagram& datagram)
{
    // Bytes after the header are the peer's address as text. A bare SYN leaves this empty, which
    // differs from an empty text in the comparison below.
    std::optional<std::string> realAddress;
    if (datagram.bytes.size() > KcpDatagram::HeaderSize) {
        realAddress = ByteHelper::ToStr(datagram.bytes.subspan(KcpDatagram::HeaderSize));
    }

    const auto waiting = waitAcceptChannels_.find(datagram.remoteConn);
    const bool isRepeat = waiting != waitAcceptChannels_.end();
    const Ref<KChannel> channel = isRepeat ? waiting->second : Accept(datagram.remoteConn, realAddress);
    // Accept gives null when it got no usable conn. Nothing is sent then, and the peer's next SYN
    // tries again.
    if (!channel || channel->RemoteConn != datagram.remoteConn) {
        return;
    }
    // Waiting channels are keyed by remote conn alone, so a SYN that reports another address under
    // the same conn ends up here and gets no ACK.
    if (channel->RealAddress != realAddress) {
        Log::Error(fmt::format("kchannel syn address diff: {} {} {}", channel->Id,
                               channel->RealAddress.value_or(""), realAddress.value_or("")));
        return;
    }
    Log::Info(fmt::format("kservice syn: {} {} {}", channel->Id, datagram.remoteConn,
                          isRepeat ? datagram.localConn : channel->LocalConn()));
    // The ACK is written over the received bytes in cache_, so datagram.bytes no longer holds the
    // SYN after this.
    Answer(*channel,
           KcpDatagram::Write(cache_, KcpProtocalType::ACK, channel->LocalConn(), channel->RemoteConn));
}

// Makes the channel and enters it in both maps before the hub hears of it, so that it can already
// be found by its id during OnAccept. The channel is given the datagram's sender as its address,
// while OnAccept is told the reported one.
Ref<KChannel> KService::Accept(uint32_t remoteConn, const std::optional<std::string>& realAddress)
{
    // Parsed first, so that a text that throws leaves no channel behind that nobody was told of.
    const IPEndPoint reported = realAddress ? NetworkHelper::ToIPEndPoint(*realAddress) : CloneAddress();

    // The peer repeats its SYN, and gets the next conn then.
    const uint32_t localConn = NetServices::Instance->CreateAcceptChannelId();
    // A conn of 0, or one that a live channel holds, is refused, since emplace would leave the old
    // entry in place and the new channel could not be found.
    if (localConn == 0 || localConnChannels_.contains(localConn)) {
        return nullptr;
    }

    auto channel = MakeRef<KChannel>(localConn, remoteConn, socket_, CloneAddress(), *this);
    channel->RealAddress = realAddress;
    waitAcceptChannels_.emplace(remoteConn, channel);
    localConnChannels_.emplace(localConn, channel);
    NetServices::Instance->OnAccept(Id, channel->Id, reported);
    return channel;
}

// Completes a connection that this side began. Repeated ACKs change nothing, because the channel
// is already connected by then.
void KService::OnAck(const Datagram& datagram)
{
    // A late ACK may come from a second channel that a repeated SYN opened, and must not take over.
    const Ref<KChannel> channel = Get(datagram.localConn);
    if (!channel || channel->IsConnected || channel->ChannelType == ChannelType::Accept) {
        return;
    }
    Log::Info(fmt::format("kservice ack: {} {}", datagram.localConn, datagram.remoteConn));
    // Set first, so that the channel already knows its peer's conn when it is told that it is
    // connected.
    channel->RemoteConn = datagram.remoteConn;
    channel->HandleConnnect();
}

// Closes the channel only if both conns match. The code in the FIN is just logged: the channel
// ends with ERR_PeerDisconnect whatever the peer sent.
void KService::OnFin(const Datagram& datagram)
{
    const Ref<KChannel> channel = Get(datagram.localConn);
    if (!channel || channel->RemoteConn != datagram.remoteConn) {
        return;
    }
    const auto error = LittleEndian::Read<int32_t>(datagram.bytes, KcpDatagram::HeaderSize);
    Log::Info(fmt::format("kservice recv fin: {} {} {}", datagram.localConn, datagram.remoteConn, error));
    channel->OnError(ErrorCore::ERR_PeerDisconnect);
}

void KService::OnMsg(const Datagram& datagram)
{
    const Ref<KChannel> channel = Get(datagram.localConn);
    if (!channel) {
        // Tells the peer that its channel does not exist here. One FIN is enough, since a further
        // MSG would bring another.
        Disconnect(datagram.localConn, datagram.remoteConn, ErrorCore::ERR_KcpNotFoundChannel, ipEndPoint_,
                   1);
        return;
    }
    if (channel->RemoteConn != datagram.remoteConn) {
        return;
    }
    if (!channel->IsConnected) {
        // A connecting channel's remote conn is still 0, which a MSG can claim. Only an ACK connects it.
        if (channel->ChannelType == ChannelType::Connect) {
            return;
        }
        // The first MSG shows that the peer has its ACK. From here on a SYN with this remote conn
        // no longer finds the channel, and opens a new one.
        waitAcceptChannels_.erase(datagram.remoteConn);
        channel->HandleFirstMessage();
    }
    // The KCP data begins at the receiver's conn, not after the header, so a datagram of 60 bytes
    // passes on 55 from byte 5.
    constexpr int32_t start = KcpDatagram::ReceiverIndex;
    channel->HandleRecv(datagram.bytes, start, static_cast<int32_t>(datagram.bytes.size()) - start);
}

// Moves a live channel to the address that the probe came from, provided that both conns match.
// Otherwise it only logs a warning, and the prober gets no answer.
void KService::OnRouterReconnectSyn(const Datagram& datagram)
{
    const auto warn = [&](std::string_view problem, const std::string& found) {
        Log::Warning(fmt::format("kchannel reconnect {}: {} {} {}", problem, datagram.localConn,
                                 datagram.remoteConn, found));
    };
    const Ref<KChannel> channel = Get(datagram.localConn);
    if (!channel) {
        warn("not found channel", "");
    } else if (channel->LocalConn() != datagram.localConn) {
        warn("localconn error", fmt::format(" {}", channel->LocalConn()));
    } else if (channel->RemoteConn != datagram.remoteConn) {
        warn("remoteconn error", fmt::format(" {}", channel->RemoteConn));
    } else {
        // Changed before the answer, because Answer sends to RemoteAddress and the reply has to
        // take the new path.
        channel->RemoteAddress = CloneAddress();
        // Read before Write, which fills the same cache_ that datagram.bytes looks into.
        const auto number = LittleEndian::Read<uint32_t>(datagram.bytes, KcpDatagram::HeaderSize);
        Answer(*channel, KcpDatagram::Write(cache_, KcpProtocalType::RouterReconnectACK, channel->LocalConn(),
                                            channel->RemoteConn, number));
    }
}

// Sends a handshake reply to the channel's current address. A failure ends that channel instead of
// reaching Recv. A full send buffer does not count as one, since SendTo lets it pass.
void KService::Answer(KChannel& channel, std::span<const uint8_t> answer)
{
    try {
        socket_->SendTo(answer, channel.RemoteAddress.value());
    } catch (const std::exception& e) {
        Log::Error(e);
        channel.OnError(ErrorCore::ERR_SocketCantSend);
    }
}

}
