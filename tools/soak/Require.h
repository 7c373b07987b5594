#pragma once

#include "core/Exception.h"

#include <fmt/format.h>

#include <utility>

namespace Orvo {

// One of the soak's checks: it throws the message unless the condition holds.
template <typename... Args>
void Require(bool holds, fmt::format_string<Args...> message, Args&&... args)
{
    if (!holds) [[unlikely]] {
        throw Exception(fmt::format(message, std::forward<Args>(args)...));
    }
}

}
