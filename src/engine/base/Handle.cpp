/*
 * Throws the exception for a dead handle, with the readable type name and whether it was empty or
 * its object destroyed.
 */
#include "engine/base/Handle.h"

#include "core/Exception.h"

#include <boost/core/demangle.hpp>

namespace Orvo {

void Detail::ThrowDeadHandle(const std::type_info& type, bool empty)
{
    const std::string name = boost::core::demangle(type.name());
    throw NullReferenceException(empty ? "use of an empty handle to " + name : "use of a destroyed " + name);
}

}
