/*
 * Holds what transports share: a refusal for those without conns, and the buffer of the last
 * message, so that a broadcast is serialised once.
 */
#include "net/AService.h"

#include "core/Exception.h"
#include "core/log/Log.h"
#include "core/reflection/Type.h"
#include "net/message/MessageSerializeHelper.h"

namespace Orvo {

ChannelConn AService::GetChannelConn(int64_t channelId)
{
    throw Exception("default conn throw Exception! " + std::to_string(channelId));
}

const Ref<MemoryStream>& AService::GetMemoryStream(const Ref<Object>& message)
{
    const Object& object = *message;
    // The same object counts as the same message, so changes made to it between two sends in a row
    // are not serialised.
    if (message == lastMessageInfo_.message) {
        Log::Debug("message serialize cache: " + Type{typeid(object)}.Name());
    } else {
        // The last buffer serves again, unless a channel still has it queued.
        auto last = std::exchange(lastMessageInfo_, {});
        Ref<MemoryStream> spare = last.stream.Shared().use_count() == 1 ? std::move(last.stream) : nullptr;
        // The cache is empty at this point; if this throws, no message is left paired with a wrong
        // buffer.
        lastMessageInfo_.stream = MessageSerializeHelper::MessageToStream(object, std::move(spare)).second;
        lastMessageInfo_.message = message;
    }
    return lastMessageInfo_.stream;
}

}
