#pragma once

#include "core/reflection/Type.h"

#include <any>

// Markers for tools that analyse the source. They have no effect at run time.
namespace Orvo {

// The type of parent under which an entity may be a child.
struct ChildOfAttribute {
    Type type;
};

// The type of entity to which a component may be attached.
struct ComponentOfAttribute {
    Orvo::Type Type;
};

// The class that may touch an entity's fields.
struct FriendOfAttribute {
    Orvo::Type Type;
};

struct EnableAccessEntiyChildAttribute {};

struct EnableMethodAttribute {};

// What a static field is to be reset to.
struct StaticFieldAttribute {
    StaticFieldAttribute() = default;
    explicit StaticFieldAttribute(std::any value) : valueToAssign(std::move(value)) {}
    explicit StaticFieldAttribute(std::same_as<bool> auto assignNew) : assignNewTypeInstance(assignNew) {}

    std::any valueToAssign;
    bool assignNewTypeInstance = false;
};

}
