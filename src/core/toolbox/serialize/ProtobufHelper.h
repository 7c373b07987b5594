#pragma once

#include "core/Exception.h"
#include "core/toolbox/serialize/ProtoObject.h"

#include <cstdint>
#include <iosfwd>
#include <span>
#include <vector>

namespace Orvo {

// Malformed input, a failed stream, or an object that is no ProtoObject.
class SerializationException : public Exception {
public:
    using Exception::Exception;
};

// Writes and reads ProtoObjects as protocol buffers, on any thread. Callers use SerializeHelper.
namespace ProtobufHelper {

// Checks that the library matches the generated code. Nothing has to call it: types describe
// themselves to the serialiser, those of MathTypes.proto included.
void Init();

// The encoding comes after `headerSize` zero bytes, which the caller may fill.
[[nodiscard]] std::vector<uint8_t> Serialize(const Object& message, size_t headerSize = 0);

// At the stream's current position.
void Serialize(const Object& message, std::ostream& stream);

// Each makes a new object of `type`, which must come from Type::Of, and runs its EndInit.
[[nodiscard]] Ref<Object> Deserialize(const Type& type, std::span<const uint8_t> bytes);
[[nodiscard]] Ref<Object> Deserialize(const Type& type, std::span<const uint8_t> bytes, int index, int count);

// Reads up to the stream's end.
[[nodiscard]] Ref<Object> Deserialize(const Type& type, std::istream& stream);

}

}
