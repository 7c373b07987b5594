/*
 * Runs one reliable connection over a UDP socket that it shares with its service. A connecting
 * channel repeats its SYN through Connect until HandleConnnect ends the handshake; an accepted one
 * has its protocol state from the start and waits for HandleFirstMessage. Messages go from Send
 * through KcpSend into KCP, whose finished packets come back by way of the service to Output.
 * Received data goes from HandleRecv to OnRead and on to the hub. KCP sends when it is updated, so
 * sending, receiving and updating each book a turn with Service.AddToUpdate.
 */
#include "net/kcp/KChannel.h"

#include "core/log/Log.h"
#include "net/ErrorCore.h"
#include "net/hub/NetServices.h"
#include "net/kcp/KService.h"
#include "net/kcp/protocol/Serial.h"
#include "net/message/MessageSerializeHelper.h"

#include <fmt/core.h>

namespace Orvo {

namespace {

constexpr uint32_t SynRepeatMs = 300;
// Dispose does not wait to see whether a FIN arrived, so it sends several copies in case UDP loses
// one.
constexpr int32_t FinCopies = 3;

// A zero, then the length of the whole message.
constexpr int32_t SplitHeaderSize = 8;
constexpr int32_t SplitLengthIndex = 4;

// An empty KCP message counts as a reset of the network, in the numbering of socket errors.
constexpr int32_t EmptyMessageError = 10052;

// KCP's settings for low delay: an update step of 10 ms, a resend once two later acknowledgements
// have skipped a segment, and no congestion window.
constexpr int32_t NoDelay = 1;
constexpr int32_t IntervalMs = 10;
constexpr int32_t FastResend = 2;
constexpr int32_t NoCongestionControl = 1;
constexpr int32_t MinRtoMs = 30;

// The window counts segments and the mtu counts bytes. maxWaitSize is held against the number of
// segments that KCP still has waiting.
struct Limits {
    int32_t window;
    int32_t mtu;
    int32_t maxWaitSize;
};

// Empty for any other service type: InitKcp then leaves KCP at its defaults, and Send throws.
std::optional<Limits> LimitsOf(ServiceType serviceType)
{
    switch (serviceType) {
    case ServiceType::Outer:
        return Limits{.window = 256, .mtu = 470, .maxWaitSize = Kcp::OuterMaxWaitSize};
    case ServiceType::Inner:
        return Limits{.window = 1024, .mtu = 1400, .maxWaitSize = Kcp::InnerMaxWaitSize};
    }
    return std::nullopt;
}

}

// No KCP state yet, because it is created with the peer's id, which is unknown until the peer
// answers.
KChannel::KChannel(uint32_t localConn, Ref<UdpSocket> socket, const IPEndPoint& remoteEndPoint,
                   KService& kService)
    : Service(kService), CreateTime(kService.TimeNow()), socket_(std::move(socket))
{
    Id = localConn;
    ChannelType = ChannelType::Connect;
    RemoteAddress = remoteEndPoint;
    Log::Info(fmt::format("channel create: {} {} {}", localConn, RemoteText(), Orvo::ToString(ChannelType)));
}

KChannel::KChannel(uint32_t localConn, uint32_t remoteConn, Ref<UdpSocket> socket,
                   const IPEndPoint& remoteEndPoint, KService& kService)
    : Service(kService), CreateTime(kService.TimeNow()), RemoteConn(remoteConn), socket_(std::move(socket))
{
    Id = localConn;
    ChannelType = ChannelType::Accept;
    RemoteAddress = remoteEndPoint;
    Log::Info(fmt::format("channel create: {} {} {} {}", localConn, remoteConn, RemoteText(),
                          Orvo::ToString(ChannelType)));
    // The peer's id is known here, so KCP can take in the first message while IsConnected is still
    // false.
    InitKcp();
}

// RemoteConn must be set before this. The service id goes along as KCP's user value, from which
// KService::KcpOutput finds the service, and the table entry then leads it to this channel. The
// entry is a plain pointer, so it must be gone before the channel is; KService::Remove sees to
// that.
void KChannel::InitKcp()
{
    kcp = Kcp::KcpCreate(RemoteConn, Service.Id);
    Service.KcpPtrChannels.emplace(kcp.get(), this);
    if (const std::optional<Limits> limits = LimitsOf(Service.ServiceType)) {
        Kcp::KcpNodelay(kcp, NoDelay, IntervalMs, FastResend, NoCongestionControl);
        Kcp::KcpWndsize(kcp, limits->window, limits->window);
        Kcp::KcpSetmtu(kcp, limits->mtu);
        Kcp::KcpSetminrto(kcp, MinRtoMs);
    }
}

void KChannel::Connect(uint32_t timeNow)
{
    if (IsConnected) {
        return;
    }
    if (Serial::Distance(CreateTime, timeNow) > KService::ConnectTimeoutTime) {
        Log::Error(fmt::format("kChannel connect timeout: {} {} {} {} {} {}", Id, RemoteConn, timeNow,
                               CreateTime, Orvo::ToString(ChannelType), RemoteText()));
        OnError(ErrorCore::ERR_KcpConnectTimeout);
        return;
    }
    try {
        socket_->SendTo(KcpDatagram::Write(sendCache_, KcpProtocalType::SYN, LocalConn(), RemoteConn),
                        RemoteAddress.value());
        Log::Info(fmt::format("kchannel connect {} {} {} {}", LocalConn(), RemoteConn,
                              RealAddress.value_or(""), socket_->LocalEndPoint().ToString()));
        // The next try comes through Update, which calls Connect again as long as the channel is
        // not connected. A SYN sent at 1000 is thus repeated from 1300 on.
        Service.AddToUpdate(timeNow + SynRepeatMs, Id);
    } catch (const std::exception& e) {
        Log::Error(e);
        OnError(ErrorCore::ERR_SocketCantSend);
    }
}

void KChannel::HandleConnnect()
{
    // A repeated answer ends here, since a second InitKcp would replace the protocol state in use.
    if (IsConnected) {
        return;
    }
    InitKcp();
    Log::Info(fmt::format("channel connected: {} {} {}", LocalConn(), RemoteConn, RemoteText()));
    // Set before any packet leaves, because Output drops everything while the channel is not
    // connected.
    IsConnected = true;
    SendWaitingPackets();
}

void KChannel::HandleFirstMessage()
{
    IsConnected = true;
    SendWaitingPackets();
}

void KChannel::SendWaitingPackets()
{
    while (!sendBuffer_.IsEmpty()) {
        KcpSend(sendBuffer_.Dequeue());
    }
}

void KChannel::Send(int64_t actorId, Ref<MemoryStream> stream)
{
    KcpWaitPacket packet{.ActorId = actorId, .MemoryStream = std::move(stream)};
    if (!IsConnected) {
        sendBuffer_.Enqueue(std::move(packet));
        return;
    }
    if (!kcp) {
        throw Exception("kchannel connected but kcp is zero!");
    }
    const std::optional<Limits> limits = LimitsOf(Service.ServiceType);
    if (!limits) {
        throw ArgumentException("the service type is out of range");
    }
    // Segments pile up when the peer does not acknowledge them fast enough. Beyond the limit the
    // channel is closed and this message is dropped; a count equal to the limit still passes.
    if (const int32_t waiting = Kcp::KcpWaitsnd(kcp); waiting > limits->maxWaitSize) {
        Log::Error(fmt::format("kcp wait snd too large: {}: {} {}", waiting, LocalConn(), RemoteConn));
        OnError(ErrorCore::ERR_KcpWaitSendSizeTooLarge);
        return;
    }
    KcpSend(packet);
}

// Each piece is a KCP message of its own. With 25,000 bytes the peer gets the header (0, 25000)
// and then pieces of 10,000, 10,000 and 5,000; exactly 10,000 bytes go whole, without a header. An
// empty message puts nothing into KCP, where the peer would take it for a reset.
void KChannel::KcpSend(const KcpWaitPacket& packet)
{
    if (IsDisposed()) {
        return;
    }
    const std::span<const uint8_t> bytes =
        Packet::WireBytes(Service.ServiceType, packet.ActorId, *packet.MemoryStream);
    const auto size = static_cast<int32_t>(bytes.size());
    if (size > maxPacketSize) {
        LittleEndian::Write<int32_t>(sendCache_, 0, 0);
        LittleEndian::Write(sendCache_, SplitLengthIndex, size);
        Kcp::KcpSend(kcp, sendCache_, 0, SplitHeaderSize);
    }
    for (int32_t sent = 0; sent < size;) {
        const int32_t piece = std::min(size - sent, maxPacketSize);
        Kcp::KcpSend(kcp, bytes, sent, piece);
        sent += piece;
    }
    // KCP has only queued the data so far; the update sends it.
    Service.AddToUpdate(0, Id);
}

void KChannel::Output(std::span<const uint8_t> bytes)
{
    if (IsDisposed() || !IsConnected) {
        return;
    }
    if (bytes.empty()) {
        Log::Error("output 0");
        return;
    }
    Log::Guard([&] {
        // KCP's packet begins with its conversation number, which is the peer's id, so copying it
        // to ReceiverIndex fills in the receiver field as well. This side writes just the type and
        // the sender in front.
        constexpr int start = KcpDatagram::ReceiverIndex;
        ByteHelper::RequireRange(sendCache_.size(), start, std::ssize(bytes));
        sendCache_[0] = KcpProtocalType::MSG;
        LittleEndian::Write(sendCache_, KcpDatagram::SenderIndex, LocalConn());
        std::copy(bytes.begin(), bytes.end(), sendCache_.begin() + start);
        socket_->SendTo(std::span{sendCache_}.first(start + bytes.size()), RemoteAddress.value());
    });
}

void KChannel::HandleRecv(std::span<const uint8_t> data, int32_t offset, int32_t length)
{
    if (IsDisposed()) {
        return;
    }
    Kcp::KcpInput(kcp, data, offset, length);
    // Booked even if no message is complete yet, since KCP sends its acknowledgements during an
    // update.
    Service.AddToUpdate(0, Id);

    // One input can complete several messages. Each step may close the channel through OnError, so
    // the loop checks for that before it touches kcp again.
    while (!IsDisposed()) {
        const int32_t size = Kcp::KcpPeeksize(kcp);
        if (size < 0) {
            return;
        }
        if (size == 0) {
            OnError(EmptyMessageError);
        } else if (needReadSplitCount_ > 0) {
            ReadPiece(size);
        } else if (!ReadWhole(size)) {
            return;
        }
    }
}

bool KChannel::ReadWhole(int32_t size)
{
    ms_.resize(size);
    if (Kcp::KcpRecv(kcp, ms_, 0, size) != size) {
        return false;
    }
    // Eight bytes that start with a zero are taken as a split header; anything else is a whole
    // message.
    if (size != SplitHeaderSize || LittleEndian::Read<int32_t>(ms_, 0) != 0) {
        OnRead(ms_);
        return true;
    }

    needReadSplitCount_ = LittleEndian::Read<int32_t>(ms_, SplitLengthIndex);
    // The sender splits only what is longer than maxPacketSize, so a smaller or negative length is
    // an error. The return value is still true, and the loop in HandleRecv ends because the
    // channel is disposed.
    if (needReadSplitCount_ <= maxPacketSize) {
        Log::Error(
            fmt::format("kchannel read error3: {} {} {}", needReadSplitCount_, LocalConn(), RemoteConn));
        OnError(ErrorCore::ERR_KcpSplitCountError);
    }
    return true;
}

void KChannel::ReadPiece(int32_t size)
{
    // A piece may not run past the announced length. After the header (0, 25000) the missing count
    // goes 15,000, 5,000, 0, and at 0 the message is complete.
    if (size > needReadSplitCount_) {
        Log::Error(fmt::format("kchannel read error2: {} {}", LocalConn(), RemoteConn));
        OnError(ErrorCore::ERR_KcpSplitError);
        return;
    }
    const auto have = static_cast<int32_t>(readMemory_.size());
    readMemory_.resize(readMemory_.size() + size);
    if (Kcp::KcpRecv(kcp, readMemory_, have, size) != size) {
        Log::Error(fmt::format("kchannel read error1: {} {}", LocalConn(), RemoteConn));
        OnError(ErrorCore::ERR_KcpReadNotSame);
        return;
    }
    needReadSplitCount_ -= size;
    if (needReadSplitCount_ == 0) {
        // The exchange leaves the memory empty for the next split message, while the old bytes
        // live until OnRead returns.
        OnRead(std::exchange(readMemory_, {}));
    }
}

void KChannel::OnRead(std::span<const uint8_t> stream)
{
    try {
        auto [actorId, message] = MessageSerializeHelper::ReadMessage(Service.ServiceType, stream);
        NetServices::Instance->OnRead(Service.Id, Id, actorId, std::move(message));
    } catch (const std::exception& e) {
        // A message that cannot be parsed closes the channel.
        Log::Error(e);
        OnError(ErrorCore::ERR_PacketParserError);
    }
}

void KChannel::Update(uint32_t timeNow)
{
    if (IsDisposed()) {
        return;
    }
    if (!IsConnected && ChannelType == ChannelType::Connect) {
        Connect(timeNow);
        return;
    }
    if (!kcp) {
        return;
    }
    try {
        Kcp::KcpUpdate(kcp, timeNow);
    } catch (const std::exception& e) {
        Log::Error(e);
        OnError(ErrorCore::ERR_SocketError);
        return;
    }
    // The service forgets a booking once it has served it, so without this line resends would stop
    // until the next send or receive. KcpCheck gives the time at which KCP next has something to
    // do.
    Service.AddToUpdate(Kcp::KcpCheck(kcp, timeNow), Id);
}

void KChannel::OnError(int32_t error)
{
    // Copied first, because Remove disposes the channel and Dispose sets Id to 0. Service is read
    // after that too, which needs the Ref that the caller holds.
    const int64_t id = Id;
    Service.Remove(id, error);
    NetServices::Instance->OnError(Service.Id, id, error);
}

void KChannel::Dispose()
{
    if (IsDisposed()) {
        return;
    }
    const uint32_t localConn = LocalConn();
    Log::Info(fmt::format("channel dispose: {} {} {}", localConn, RemoteConn, Error));
    // Id becomes 0 before the call, so a Dispose nested in Remove returns at once. If Remove was
    // what led here, the channel has left the table already, and this call finds nothing and
    // leaves Error as it was.
    Service.Remove(std::exchange(Id, 0), 0);

    // A peer that disconnected by itself needs no FIN. The guard lets the release below go on if
    // the address is missing or the sending fails.
    if (Error != ErrorCore::ERR_PeerDisconnect) {
        Log::Guard(
            [&] { Service.Disconnect(localConn, RemoteConn, Error, RemoteAddress.value(), FinCopies); });
    }
    if (kcp) {
        Kcp::KcpRelease(kcp);
    }
    socket_ = nullptr;
}

}
