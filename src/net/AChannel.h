#pragma once

#include "core/Object.h"
#include "net/address/IPEndPoint.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Orvo {

// Whether this side opened the channel, or a peer did.
enum class ChannelType : int32_t { Connect = 0, Accept = 1 };

[[nodiscard]] constexpr std::string_view ToString(ChannelType type)
{
    return type == ChannelType::Connect ? "Connect" : "Accept";
}

// One connection of a service, which owns it. Network thread only.
class AChannel : public Object {
public:
    // Unique within the service, and 0 once the channel is disposed.
    int64_t Id = 0;
    Orvo::ChannelType ChannelType = Orvo::ChannelType::Connect;

    // The code with which the channel was removed.
    int32_t Error = 0;

    // WebSocket channels have none.
    std::optional<IPEndPoint> RemoteAddress;

    [[nodiscard]] bool IsDisposed() const { return Id == 0; }
    virtual void Dispose() = 0;

protected:
    // For the log: empty when there is no address.
    [[nodiscard]] std::string RemoteText() const { return RemoteAddress ? RemoteAddress->ToString() : ""; }
};

}
