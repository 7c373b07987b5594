#pragma once

#include "core/reflection/Attributes.h"
#include "core/reflection/Type.h"

#include <any>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Orvo {

// The registration table of one code module: its types with their markers, in the order of adding,
// and the functions that can be called by name. It is filled at start-up and need not be kept.
class Assembly {
public:
    struct MethodInfo {
        size_t parameterCount;
        std::function<void(std::span<const std::any>)> invoke;
    };

    explicit Assembly(std::string name) : name_(std::move(name)) {}

    // Lists T with the given markers; adding T again gives it more. T inherits the markers of the
    // `Bases` named, which must have been added before.
    template <class T, class... Bases, std::derived_from<BaseAttribute>... Markers>
        requires(std::derived_from<T, Bases> && ...)
    void Add(Markers... markers)
    {
        Type& type = FindOrAdd(Type::Of<T>());
        (type.AddAttribute({&typeid(Markers), std::make_shared<Markers>(std::move(markers)), false}), ...);
        (Inherit(type, Type{typeid(Bases)}), ...);
    }

    template <class Result, class... Args>
    void AddStaticMethod(const std::string& typeName, const std::string& methodName,
                         Result (*function)(Args...))
    {
        const auto invoke = [function](std::span<const std::any> values) {
            [&]<size_t... Index>(std::index_sequence<Index...>) {
                static_cast<void>(function(Argument<std::decay_t<Args>>(values[Index])...));
            }(std::index_sequence_for<Args...>{});
        };
        methods_[{typeName, methodName}] = {sizeof...(Args), invoke};
    }

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] const std::vector<Type>& GetTypes() const { return types_; }

    // Throws KeyNotFoundException when there is no such function.
    [[nodiscard]] const MethodInfo& GetMethod(const std::string& typeName,
                                              const std::string& methodName) const;

private:
    // An argument that was never given is its type's default.
    template <class T>
    static T Argument(const std::any& value)
    {
        return value.has_value() ? std::any_cast<T>(value) : T{};
    }

    Type& FindOrAdd(const Type& type);
    void Inherit(Type& type, const Type& base) const;

    std::string name_;
    std::vector<Type> types_;
    std::map<std::pair<std::string, std::string>, MethodInfo> methods_;
};

}
