#pragma once

#include "core/Exception.h"

#include <cstdint>

namespace Orvo {

// A failed remote call, with its code from ErrorCore. It is for the users of the layer to throw.
class RpcException : public Exception {
public:
    int32_t Error;

    RpcException(int32_t error, const std::string& message, std::exception_ptr inner = nullptr)
        : Exception("Error: " + std::to_string(error) + " Message: " + message, std::move(inner)),
          Error(error)
    {
    }
};

}
