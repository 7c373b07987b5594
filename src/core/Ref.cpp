/*
 * Builds the message for a null Ref from the compiler's function name: a signature ending in "[T =
 * Foo]" gives "null reference to Foo", and one without that marker is quoted whole.
 */
#include "core/Ref.h"

#include "core/Exception.h"

#include <string_view>

namespace Orvo {

void Detail::ThrowNullReference(const char* signature)
{
    constexpr std::string_view Lead = "[T = ";
    std::string_view type = signature;
    if (const size_t start = type.find(Lead); start != std::string_view::npos) {
        type.remove_prefix(start + Lead.size());
        type.remove_suffix(1);
    }
    throw NullReferenceException("null reference to " + std::string(type));
}

}
