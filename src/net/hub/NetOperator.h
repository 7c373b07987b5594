#pragma once

#include "core/Object.h"
#include "core/Ref.h"

#include <cstdint>

namespace Orvo {

enum class NetOp : uint8_t {
    AddService = 1,
    RemoveService = 2,
    OnAccept = 3,
    OnRead = 4,
    OnError = 5,
    CreateChannel = 6,
    RemoveChannel = 7,
    SendMessage = 9,
    GetChannelConn = 10,
    ChangeAddress = 11,
};

// A request on its way to the network thread, or a result on its way to the main thread.
struct NetOperator {
    NetOp Op{};
    int32_t ServiceId = 0;
    int64_t ChannelId = 0;

    // The error code, in RemoveChannel and OnError.
    int64_t ActorId = 0;

    // The service, endpoint, message or waiting caller, as the operation needs.
    Ref<Orvo::Object> Object;
};

}
