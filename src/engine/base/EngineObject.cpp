/*
 * Delays the freeing of destroyed objects. Retire puts a shared pointer to the object on a list,
 * which keeps it in memory until ReleaseRetired empties that list.
 */
#include "engine/base/EngineObject.h"

#include "core/Exception.h"

#include <boost/core/demangle.hpp>

#include <utility>
#include <vector>

namespace Orvo {

namespace {

std::vector<std::shared_ptr<EngineObject>>& Retired()
{
    static std::vector<std::shared_ptr<EngineObject>> objects;
    return objects;
}

}

void EngineObject::Retire()
{
    // Retiring an object twice adds it once.
    if (!std::exchange(destroyed_, true)) {
        Retired().push_back(weak_from_this().lock());
    }
}

void EngineObject::ThrowGone(const std::type_info& type, bool empty)
{
    const std::string name = boost::core::demangle(type.name());
    throw NullReferenceException(empty ? "use of an empty handle to " + name : "use of a destroyed " + name);
}

void EngineObject::ReleaseRetired()
{
    // Freeing one object may retire others.
    while (!Retired().empty()) {
        // The list is moved out before it is cleared, so destructors that retire other objects add
        // to a fresh one.
        std::exchange(Retired(), {}).clear();
    }
}

}
