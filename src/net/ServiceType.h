#pragma once

#include <cstdint>

namespace Orvo {

// Fixed for each service: an Inner message travels with the actor id of its addressee in front of it.
enum class ServiceType : int32_t { Outer = 0, Inner = 1 };

enum class NetworkProtocol : int32_t { TCP = 0, KCP = 1, Websocket = 2 };

}
