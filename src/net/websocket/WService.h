#pragma once

#include "core/thread/ThreadSynchronizationContext.h"
#include "net/AService.h"
#include "net/socket/SocketLoop.h"
#include "net/websocket/HttpListener.h"
#include "net/websocket/WChannel.h"

#include <unordered_map>

namespace Orvo {

// One message in each binary WebSocket message. The service is Outer unless its owner sets ServiceType.
class WService final : public AService {
public:
    // Run by each update; null once the service is disposed. Any thread may post to it, which is the way
    // to have Create or Get called on the network thread.
    Ref<Orvo::ThreadSynchronizationContext> ThreadSynchronizationContext =
        MakeRef<Orvo::ThreadSynchronizationContext>();

    // A service that only connects.
    WService() = default;

    // A service that also serves the URL prefixes. A failure to listen is logged, not thrown.
    explicit WService(const std::vector<std::string>& prefixes);
    ~WService() override { Dispose(); }

    // Closes the channels as well as the listener.
    void Dispose() override;
    void Update() override;
    void Remove(int64_t id, int32_t error) override;
    void Send(int64_t channelId, int64_t actorId, const Ref<Object>& message) override;
    [[nodiscard]] bool IsDispose() const override { return !ThreadSynchronizationContext; }

    // Always throws: a WebSocket needs a URL.
    void Create(int64_t id, const IPEndPoint& address) override;

    // Opens a channel to a ws:// URL. Create closes a channel that has the id already; Get leaves it be.
    Ref<WChannel> Create(const std::string& address, int64_t id);
    void Get(int64_t id, const std::string& address);

    [[nodiscard]] int64_t GetId() { return ++idGenerater_; }

    // Where it listens, with the ports that the system chose for port 0. Empty when it does not.
    [[nodiscard]] std::vector<IPEndPoint> LocalEndPoints() const;

private:
    OrvoTask<> StartAccept(std::vector<std::string> prefixes);

    // One task for each connection, so that a handshake that stalls holds up no other.
    OrvoTask<> Upgrade(std::unique_ptr<WebSocket> webSocket, std::vector<std::string> paths);
    void Add(const Ref<WChannel>& channel);

    Ref<SocketLoop> loop_ = MakeRef<SocketLoop>();
    std::unique_ptr<HttpListener> httpListener_;
    std::unordered_map<int64_t, Ref<WChannel>> channels_;
    int64_t idGenerater_ = 200'000'000;
};

}
