#pragma once

#include "core/reflection/Assembly.h"
#include "core/toolbox/serialize/ProtoObject.h"
#include "net-echo/Echo.pb.h"
#include "net/message/MessageAttribute.h"

namespace Orvo {

// The one message of net-echo, which the layer's tests and benchmarks use as well.
class Echo final : public ProtoMessage<Echo, Wire::Echo> {
public:
    static constexpr uint16_t Opcode = OpcodeRangeDefine::OuterMinOpcode;

    Echo() = default;
    explicit Echo(std::string data) { body.set_data(std::move(data)); }

    static void Register(Assembly& assembly) { assembly.Add<Echo>(MessageAttribute{Opcode}); }
};

}
