#pragma once

#include "core/Ref.h"
#include "core/collections/Queue.h"
#include "net/AChannel.h"
#include "net/kcp/Kcp.h"
#include "net/kcp/KcpDatagram.h"
#include "net/kcp/UdpSocket.h"
#include "net/message/Packet.h"

namespace Orvo {

class KService;

// A message that was sent before its channel was connected.
struct KcpWaitPacket {
    int64_t ActorId = 0;
    Ref<Orvo::MemoryStream> MemoryStream;
};

// One KCP connection of a KService, which owns it. Network thread only. Any failure removes the channel
// from the service, so a caller holds a Ref to it for the length of the call.
class KChannel final : public AChannel {
public:
    // A longer message is split: a header with its length, then pieces of this size.
    static constexpr int32_t maxPacketSize = 10'000;

    KService& Service;
    const uint32_t CreateTime;

    // The peer's local conn, and 0 until it is known.
    uint32_t RemoteConn = 0;

    // From the peer's ACK on, or for an accepted channel from its first MSG.
    bool IsConnected = false;

    // The address that an accepted peer gave as its own.
    std::optional<std::string> RealAddress;

    // Empty until RemoteConn is known.
    Kcp::Handle kcp;

    // A connecting channel. It sends nothing before Connect, by when the service must hold it.
    KChannel(uint32_t localConn, Ref<UdpSocket> socket, const IPEndPoint& remoteEndPoint, KService& kService);

    // An accepted channel.
    KChannel(uint32_t localConn, uint32_t remoteConn, Ref<UdpSocket> socket, const IPEndPoint& remoteEndPoint,
             KService& kService);

    [[nodiscard]] uint32_t LocalConn() const { return static_cast<uint32_t>(Id); }

    // Sends a SYN and has itself called again, until the channel is connected or has waited too long.
    void Connect(uint32_t timeNow);

    // Each ends the handshake, on the connecting and on the accepting side, and sends what was waiting.
    void HandleConnnect();
    void HandleFirstMessage();

    void Send(int64_t actorId, Ref<MemoryStream> stream);
    void HandleRecv(std::span<const uint8_t> data, int32_t offset, int32_t length);
    void Update(uint32_t timeNow);

    // Sends what the protocol has written, as a MSG.
    void Output(std::span<const uint8_t> bytes);

    // Removes the channel and reports it to the main thread.
    void OnError(int32_t error);

    void Dispose() override;

private:
    void InitKcp();
    void SendWaitingPackets();
    void KcpSend(const KcpWaitPacket& packet);

    // Each takes the next KCP message, of `size` bytes. The first is false if it could not.
    [[nodiscard]] bool ReadWhole(int32_t size);
    void ReadPiece(int32_t size);

    void OnRead(std::span<const uint8_t> stream);

    Ref<UdpSocket> socket_;
    Queue<KcpWaitPacket> sendBuffer_;
    std::array<uint8_t, KcpDatagram::MaxSize> sendCache_{};

    // Reused for every message that is not split.
    MemoryStream ms_;

    // The pieces of a split message so far, and the bytes still missing. The memory grows only as they
    // arrive, since a header may announce anything.
    MemoryStream readMemory_;
    int32_t needReadSplitCount_ = 0;
};

}
