#pragma once

#include "core/toolbox/serialize/ProtobufHelper.h"

// How messages and configurations become bytes and back. Its users need not know the encoding.
namespace Orvo::SerializeHelper {

using ProtobufHelper::Deserialize;
using ProtobufHelper::Serialize;

}
