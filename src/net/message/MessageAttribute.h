#pragma once

#include "core/reflection/Attributes.h"

#include <cstdint>

namespace Orvo {

// Gives a message class its opcode. The class must be registered before the hub joins the World.
struct MessageAttribute : BaseAttribute {
    explicit MessageAttribute(uint16_t opcode) : Opcode(opcode) {}

    uint16_t Opcode;
};

// How the opcodes are shared out by convention. Nothing checks it.
namespace OpcodeRangeDefine {
constexpr uint16_t OuterMinOpcode = 10001;
constexpr uint16_t OuterMaxOpcode = 20000;
constexpr uint16_t InnerMinOpcode = 20001;
constexpr uint16_t InnerMaxOpcode = 40000;
constexpr uint16_t MaxOpcode = 60000;
}

}
