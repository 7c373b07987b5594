#pragma once

#include "core/collections/Queue.h"
#include "net/AService.h"
#include "net/socket/SocketLoop.h"
#include "net/socket/TcpListener.h"
#include "net/tcp/TChannel.h"

#include <unordered_map>

namespace Orvo {

enum class TcpOp : int32_t { StartSend = 0, StartRecv = 1, Connect = 2 };

// Work for the service's update: an operation that has ended, or else the request `Op`.
struct TArgs {
    TcpOp Op{};
    int64_t ChannelId = 0;
    std::optional<Orvo::SocketAsyncEventArgs> SocketAsyncEventArgs = std::nullopt;
};

// Messages over TCP, each behind its length: two bytes of it for Outer, four for Inner.
class TService final : public AService {
public:
    // A service that only connects. Each channel takes the family of its own endpoint.
    TService(AddressFamily addressFamily, Orvo::ServiceType serviceType);

    // A service that also listens, or throws. Peers wait in the backlog until its first update, when it
    // has the id under which to report them.
    TService(const IPEndPoint& ipEndPoint, Orvo::ServiceType serviceType);
    ~TService() override;

    void Dispose() override;
    void Update() override;
    void Remove(int64_t id, int32_t error) override;
    void Create(int64_t id, const IPEndPoint& address) override;
    void Send(int64_t channelId, int64_t actorId, const Ref<Object>& message) override;

    // True when there is no listening socket, so always for a service that only connects.
    [[nodiscard]] bool IsDispose() const override { return !acceptor_; }

    // Where it listens, with the port that the system chose for port 0.
    [[nodiscard]] IPEndPoint LocalEndPoint() const { return acceptor_->LocalEndPoint(); }
    [[nodiscard]] Ref<TChannel> Get(int64_t id) const;

private:
    friend class TChannel;

    void OnAcceptComplete(std::unique_ptr<TcpSocket> socket);
    static void Perform(const TArgs& work, TChannel& channel);

    Ref<SocketLoop> loop_ = MakeRef<SocketLoop>();
    Ref<TcpListener> acceptor_;
    std::unordered_map<int64_t, Ref<TChannel>> idChannels_;
    Queue<TArgs> queue_;
};

}
