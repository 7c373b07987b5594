#pragma once

#include "core/async/OrvoTask.h"
#include "core/collections/DoubleMap.h"
#include "core/collections/Queue.h"
#include "core/world/Singleton.h"
#include "net/AService.h"
#include "net/hub/NetOperatorQueue.h"

#include <functional>
#include <optional>
#include <unordered_map>

namespace Orvo {

// The hub between the main thread, where the callbacks run, and the network thread, which owns every
// service. The World owns it but does not drive it: the host calls UpdateInMainThread regularly and
// UpdateInNetThread over and over, and stops the network thread before it closes the World.
class NetServices : public Singleton<NetServices> {
public:
    using AcceptCallback = std::function<void(int64_t channelId, const std::optional<IPEndPoint>& remote)>;
    using ReadCallback = std::function<void(int64_t channelId, int64_t actorId, const Ref<Object>& message)>;
    using ErrorCallback = std::function<void(int64_t channelId, int32_t error)>;

    // Reads the opcodes of the types that the event system has by now.
    NetServices();

    // The registry, for any thread. What is not registered gives 0, or no type.
    [[nodiscard]] uint16_t GetOpcode(const Type& type) const { return typeOpcode_.GetValueByKey(type); }
    [[nodiscard]] Type GetType(uint16_t opcode) const { return typeOpcode_.GetKeyByValue(opcode); }

    // For the caller of CreateChannel: random, and below the ids of accepted channels.
    [[nodiscard]] uint32_t CreateConnectChannelId() const;

    // Requests, for any thread but AddService, which is for the main one. They take effect in the
    // network thread's next pass, where one that names an unknown service is dropped. A message must
    // not be changed once it has been sent.
    int32_t AddService(const Ref<AService>& aService);
    void RemoveService(int32_t serviceId);
    void CreateChannel(int32_t serviceId, int64_t channelId, const IPEndPoint& address);
    void RemoveChannel(int32_t serviceId, int64_t channelId, int32_t error);
    void SendMessage(int32_t serviceId, int64_t channelId, int64_t actorId, Ref<Object> message);
    void ChangeAddress(int32_t serviceId, int64_t channelId, const IPEndPoint& ipEndPoint);

    // Continues through the caller's synchronization context. Fails for an unknown service.
    OrvoTask<ChannelConn> GetChannelConn(int32_t serviceId, int64_t channelId);

    // Main thread. A second callback of one kind for a service throws DuplicateKeyException.
    void RegisterAcceptCallback(int32_t serviceId, AcceptCallback action);
    void RegisterReadCallback(int32_t serviceId, ReadCallback action);
    void RegisterErrorCallback(int32_t serviceId, ErrorCallback action);

    // Delivers the results. One that has no callback is lost, and ends the pass.
    void UpdateInMainThread();

    // The rest is for the network thread. A pass updates each service, then performs the requests.
    void UpdateInNetThread();

    [[nodiscard]] Ref<AService> Get(int32_t id) const;
    [[nodiscard]] uint32_t CreateAcceptChannelId() { return --acceptIdGenerator_; }

    void OnAccept(int32_t serviceId, int64_t channelId, const std::optional<IPEndPoint>& ipEndPoint);
    void OnRead(int32_t serviceId, int64_t channelId, int64_t actorId, Ref<Object> message);
    void OnError(int32_t serviceId, int64_t channelId, int32_t error);

private:
    void Add(const Ref<AService>& aService);
    void Remove(int32_t id);
    void RunNetThreadOperator();
    void Perform(const NetOperator& request);

    // False when the service has no callback for it.
    bool Deliver(const NetOperator& result);

    NetOperatorQueue netThreadOperators_;
    NetOperatorQueue mainThreadOperators_;
    DoubleMap<Type, uint16_t> typeOpcode_;

    // The main thread's.
    std::unordered_map<int32_t, AcceptCallback> acceptCallback_;
    std::unordered_map<int32_t, ReadCallback> readCallback_;
    std::unordered_map<int32_t, ErrorCallback> errorCallback_;
    int32_t serviceIdGenerator_ = 0;

    // The network thread's.
    std::unordered_map<int32_t, Ref<AService>> services_;
    Queue<int32_t> queue_;
    uint32_t acceptIdGenerator_ = UINT32_MAX;
};

}
