#include "engine/base/EngineObject.h"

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
    if (!std::exchange(destroyed_, true)) {
        Retired().push_back(weak_from_this().lock());
    }
}

void EngineObject::ReleaseRetired()
{
    // Freeing one object may retire others.
    while (!Retired().empty()) {
        std::exchange(Retired(), {}).clear();
    }
}

}
