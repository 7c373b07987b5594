#include "core/reflection/AssemblyHelper.h"

#include <algorithm>

namespace Orvo {

std::vector<Type> AssemblyHelper::GetAssemblyTypes(const std::vector<const Assembly*>& assemblies)
{
    std::vector<Type> types;
    for (const Assembly* assembly : assemblies) {
        for (const Type& type : assembly->GetTypes()) {
            if (const auto earlier = std::ranges::find(types, type); earlier != types.end()) {
                *earlier = type;
            } else {
                types.push_back(type);
            }
        }
    }
    return types;
}

}
