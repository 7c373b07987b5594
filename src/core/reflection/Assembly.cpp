#include "core/reflection/Assembly.h"

#include "core/Exception.h"

#include <fmt/core.h>

#include <algorithm>

namespace Orvo {

const Assembly::MethodInfo& Assembly::GetMethod(const std::string& typeName,
                                                const std::string& methodName) const
{
    const auto found = methods_.find({typeName, methodName});
    if (found == methods_.end()) {
        throw KeyNotFoundException(fmt::format("{} has no method {}.{}", name_, typeName, methodName));
    }
    return found->second;
}

Type& Assembly::FindOrAdd(const Type& type)
{
    const auto found = std::ranges::find(types_, type);
    return found != types_.end() ? *found : types_.emplace_back(type);
}

void Assembly::Inherit(Type& type, const Type& base) const
{
    const auto found = std::ranges::find(types_, base);
    if (found == types_.end()) {
        throw KeyNotFoundException(fmt::format("{} has no type {}", name_, base.FullName()));
    }
    for (const Type::Attribute& attribute : found->Attributes()) {
        type.AddAttribute({attribute.type, attribute.value, true});
    }
}

}
