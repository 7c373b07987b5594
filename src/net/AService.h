#pragma once

#include "core/Object.h"
#include "core/Ref.h"
#include "net/ServiceType.h"
#include "net/address/IPEndPoint.h"
#include "net/message/Packet.h"

#include <cstdint>
#include <utility>

namespace Orvo {

// The two numbers that name a KCP channel on the wire: the local conn, then the remote one.
using ChannelConn = std::pair<uint32_t, uint32_t>;

// A transport and its channels. Any thread may make one; from NetServices::AddService on it belongs
// to the hub, and only the network thread uses it.
class AService : public Object {
public:
    // Given by NetServices::AddService.
    int32_t Id = 0;
    Orvo::ServiceType ServiceType = Orvo::ServiceType::Outer;

    AService() = default;
    AService(const AService&) = delete;
    AService& operator=(const AService&) = delete;

    virtual void Dispose() {}
    virtual void Update() = 0;
    virtual void Remove(int64_t id, int32_t error) = 0;
    [[nodiscard]] virtual bool IsDispose() const = 0;
    virtual void Create(int64_t id, const IPEndPoint& address) = 0;
    virtual void Send(int64_t channelId, int64_t actorId, const Ref<Object>& message) = 0;

    // Throws unless the transport has conns.
    [[nodiscard]] virtual ChannelConn GetChannelConn(int64_t channelId);
    virtual void ChangeAddress(int64_t /*channelId*/, const IPEndPoint& /*ipEndPoint*/) {}

    // The send buffer of a message. One that is sent to many channels in a row is serialised once.
    // Whoever needs the buffer beyond the next call copies the Ref.
    [[nodiscard]] const Ref<MemoryStream>& GetMemoryStream(const Ref<Object>& message);

private:
    // The message is held, so that a new one at the same address is never taken for it.
    struct {
        Ref<Object> message;
        Ref<MemoryStream> stream;
    } lastMessageInfo_;
};

}
