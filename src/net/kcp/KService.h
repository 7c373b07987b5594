#pragma once

#include "core/collections/MultiMap.h"
#include "net/AService.h"
#include "net/kcp/KChannel.h"

#include <unordered_map>
#include <unordered_set>

namespace Orvo {

// The KCP transport: one UDP socket, polled in each pass, with all the channels that use it and the
// handshake that opens and closes them. Once added it is the hub's, and the network thread's alone.
class KService final : public AService {
public:
    // How long a channel may take to connect, on either side, in milliseconds.
    static constexpr int32_t ConnectTimeoutTime = 20'000;

    // How the output callback finds the channel that a KCP object belongs to.
    std::unordered_map<const KcpConnection*, KChannel*> KcpPtrChannels;

    // Accepts on the endpoint, and can connect too. Throws if it cannot be bound.
    KService(const IPEndPoint& ipEndPoint, Orvo::ServiceType serviceType);

    // For connecting. The system gives it a port when it first sends.
    KService(AddressFamily addressFamily, Orvo::ServiceType serviceType);

    void Dispose() override;
    void Update() override;
    void Remove(int64_t id, int32_t error) override;
    [[nodiscard]] bool IsDispose() const override { return !socket_; }
    void Create(int64_t id, const IPEndPoint& address) override;
    void Send(int64_t channelId, int64_t actorId, const Ref<Object>& message) override;
    [[nodiscard]] ChannelConn GetChannelConn(int64_t channelId) override;
    void ChangeAddress(int64_t channelId, const IPEndPoint& ipEndPoint) override;

    [[nodiscard]] IPEndPoint LocalEndPoint() const { return socket_->LocalEndPoint(); }
    [[nodiscard]] Ref<KChannel> Get(int64_t id) const;

    // Milliseconds since the service was made. It wraps around after 49 days.
    [[nodiscard]] uint32_t TimeNow() const;

    // Has the channel updated when TimeNow reaches `time`, or for 0 in the next pass at the latest.
    void AddToUpdate(uint32_t time, int64_t id);

    // Sends a FIN `times` times, since nothing acknowledges it.
    void Disconnect(uint32_t localConn, uint32_t remoteConn, int32_t error, const IPEndPoint& address,
                    int32_t times);

    // The protocol's callbacks, whose `user` is the service's id. Only the first is installed.
    static int32_t KcpOutput(std::span<const uint8_t> bytes, const KcpConnection* kcp, intptr_t user);
    static void KcpLog(std::span<const uint8_t> bytes, const KcpConnection* kcp, intptr_t user);

private:
    // A received datagram with a whole header. Its conns are named as this side sees them.
    struct Datagram {
        std::span<const uint8_t> bytes;
        uint8_t type;
        uint32_t remoteConn;
        uint32_t localConn;
    };

    [[nodiscard]] int64_t Unwrap(uint32_t time) const;
    void TimerOut(uint32_t timeNow);
    void CheckWaitAcceptChannel(uint32_t timeNow);
    void UpdateChannel(uint32_t timeNow);

    // These are in KServiceRecv.cpp.
    void Recv();
    void Dispatch(const Datagram& datagram);
    void OnSyn(const Datagram& datagram);
    void OnAck(const Datagram& datagram);
    void OnFin(const Datagram& datagram);
    void OnMsg(const Datagram& datagram);
    void OnRouterReconnectSyn(const Datagram& datagram);
    [[nodiscard]] Ref<KChannel> Accept(uint32_t remoteConn, const std::optional<std::string>& realAddress);
    void Answer(KChannel& channel, std::span<const uint8_t> answer);

    // The sender of the last datagram.
    [[nodiscard]] IPEndPoint CloneAddress() const { return ipEndPoint_; }

    int64_t startTime_;
    Ref<UdpSocket> socket_;
    std::array<uint8_t, KcpDatagram::MaxSize> cache_{};
    IPEndPoint ipEndPoint_;

    // Every live channel by its local conn, and by their remote conn those accepted that have had no MSG.
    std::unordered_map<int64_t, Ref<KChannel>> localConnChannels_;
    std::unordered_map<int64_t, Ref<KChannel>> waitAcceptChannels_;

    // The channels to update in this pass, and those that are due later, by a time that does not wrap.
    std::unordered_set<int64_t> updateIds_;
    MultiMap<int64_t, int64_t> timeId_;
};

}
