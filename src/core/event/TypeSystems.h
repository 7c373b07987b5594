#pragma once

#include "core/collections/UnOrderMultiMap.h"
#include "core/event/ISystemType.h"

#include <array>

namespace Orvo {

// The systems of one type of entity.
struct OneTypeSystems {
    // By system interface, in the order of registration.
    UnOrderMultiMap<const std::type_info*, Ref<ISystemType>> Map;
    std::array<bool, static_cast<size_t>(InstanceQueueIndex::Max)> QueueFlag{};
};

// The event system's lifecycle systems, by type of entity.
class TypeSystems {
public:
    OneTypeSystems& GetOrCreateOneTypeSystems(const std::type_info& type) { return typeSystemsMap_[&type]; }

    // These give null when there are none.
    [[nodiscard]] const OneTypeSystems* GetOneTypeSystems(const std::type_info& type) const
    {
        const auto found = typeSystemsMap_.find(&type);
        return found != typeSystemsMap_.end() ? &found->second : nullptr;
    }

    [[nodiscard]] const std::vector<Ref<ISystemType>>* GetSystems(const std::type_info& type,
                                                                  const std::type_info& systemType) const
    {
        const OneTypeSystems* systems = GetOneTypeSystems(type);
        return systems ? systems->Map[&systemType] : nullptr;
    }

private:
    std::unordered_map<const std::type_info*, OneTypeSystems> typeSystemsMap_;
};

}
