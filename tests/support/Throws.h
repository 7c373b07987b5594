#pragma once

#include "core/Exception.h"

#include <gmock/gmock.h>

namespace Orvo {

// Matches a callable that throws an E with exactly this message.
template <class E = Exception>
auto ThrowsText(const std::string& message)
{
    return testing::ThrowsMessage<E>(testing::StrEq(message));
}

}
