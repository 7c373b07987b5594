#include "core/reflection/Type.h"

#include "core/Exception.h"

#include <boost/core/demangle.hpp>

namespace Orvo {

std::string Type::FullName() const
{
    return boost::core::demangle(info_->name());
}

std::string Type::Name() const
{
    const std::string name = FullName();
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') {
            ++depth;
        } else if (name[i] == '>') {
            --depth;
        } else if (name[i] == ':' && depth == 0) {
            start = i + 1;
        }
    }
    return name.substr(start);
}

Ref<Object> Type::CreateInstance() const
{
    if (!create_) {
        throw InvalidOperationException("cannot create an instance of " + FullName());
    }
    return create_();
}

std::span<const Type::Attribute> Type::Attributes() const
{
    if (!attributes_) {
        return {};
    }
    return *attributes_;
}

void Type::AddAttribute(Attribute attribute)
{
    // Earlier copies of this Type share the list and must not see the addition.
    const std::span<const Attribute> before = Attributes();
    auto extended = std::make_shared<std::vector<Attribute>>(before.begin(), before.end());
    extended->push_back(std::move(attribute));
    attributes_ = std::move(extended);
}

}
