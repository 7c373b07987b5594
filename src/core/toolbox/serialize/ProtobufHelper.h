#pragma once

#include "core/Exception.h"
#include "core/toolbox/serialize/ProtoObject.h"

#include <cstdint>
#include <iosfwd>
#include <span>
#include <vector>

namespace Orvo {

// Writes and reads ProtoObjects as protocol buffers, on any thread. Callers use SerializeHelper.
namespace ProtobufHelper {

// Checks that the library matches the generated code. Nothing has to call it: types describe
// themselves to the serialiser, those of MathTypes.proto included.
void Init();

[[nodiscard]] std::vector<uint8_t> Serialize(const Object& message);

// Puts the encoding at `position`, in place of all that was there and after it.
void Serialize(const Object& message, std::vector<uint8_t>& bytes, size_t position);

// At the stream's current position.
void Serialize(const Object& message, std::ostream& stream);

// Each makes a new object of `type`, which must come from Type::Of, and runs its EndInit.
[[nodiscard]] Ref<Object> Deserialize(const Type& type, std::span<const uint8_t> bytes);
[[nodiscard]] Ref<Object> Deserialize(const Type& type, std::span<const uint8_t> bytes, int index, int count);

// Reads up to the stream's end.
[[nodiscard]] Ref<Object> Deserialize(const Type& type, std::istream& stream);

}

}
