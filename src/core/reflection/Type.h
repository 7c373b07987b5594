#pragma once

#include "core/Object.h"
#include "core/Ref.h"

#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Orvo {

// A class as a value: its names, a way to make one, and the markers that it was registered with.
// Copies are cheap, and two are equal when they stand for the same class, whatever their markers.
class Type {
public:
    struct Attribute {
        const std::type_info* type;
        std::shared_ptr<const void> value;
        bool isInherited;
    };

    // No type at all.
    Type() = default;

    // Knows the names of the class, but cannot make an instance. The program is one executable, so
    // the address of a type_info identifies its class.
    explicit Type(const std::type_info& info) : info_(&info) {}

    template <class T>
    [[nodiscard]] static Type Of()
    {
        Type type{typeid(T)};
        type.isAbstract_ = std::is_abstract_v<T>;
        if constexpr (std::is_convertible_v<T*, Object*> && std::is_default_constructible_v<T>) {
            type.create_ = []() -> Ref<Object> { return MakeRef<T>(); };
        }
        return type;
    }

    // Without and with the enclosing namespaces and classes.
    [[nodiscard]] std::string Name() const;
    [[nodiscard]] std::string FullName() const;

    [[nodiscard]] const std::type_info& Info() const { return *info_; }
    [[nodiscard]] bool IsAbstract() const { return isAbstract_; }

    // True for an Object with a default constructor; CreateInstance throws for anything else.
    [[nodiscard]] bool CanCreate() const { return create_ != nullptr; }
    [[nodiscard]] Ref<Object> CreateInstance() const;

    [[nodiscard]] std::span<const Attribute> Attributes() const;
    void AddAttribute(Attribute attribute);

    // The first marker of exactly the type A, or null.
    template <class A>
    [[nodiscard]] const A* GetAttribute() const
    {
        for (const Attribute& attribute : Attributes()) {
            if (attribute.type == &typeid(A)) {
                return static_cast<const A*>(attribute.value.get());
            }
        }
        return nullptr;
    }

    // The markers of the type A that the class itself was given, not those of its bases.
    template <class A>
    [[nodiscard]] std::vector<A> GetDeclaredAttributes() const
    {
        std::vector<A> found;
        for (const Attribute& attribute : Attributes()) {
            if (attribute.type == &typeid(A) && !attribute.isInherited) {
                found.push_back(*static_cast<const A*>(attribute.value.get()));
            }
        }
        return found;
    }

    explicit operator bool() const { return info_ != &typeid(void); }
    bool operator==(const Type& other) const { return info_ == other.info_; }

private:
    const std::type_info* info_ = &typeid(void);
    Ref<Object> (*create_)() = nullptr;
    std::shared_ptr<const std::vector<Attribute>> attributes_;
    bool isAbstract_ = false;
};

}

template <>
struct std::hash<Orvo::Type> {
    size_t operator()(const Orvo::Type& type) const noexcept
    {
        return std::hash<const void*>{}(&type.Info());
    }
};
