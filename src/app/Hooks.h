/*
 * Makes lifecycle system classes out of plain functions, and registers systems and handlers in
 * bulk. Each hook is a template that is only declared, plus a specialisation that deduces the
 * entity type from the function's signature. A function of another shape therefore fails to
 * compile.
 */
#pragma once

#include "core/entity/Scene.h"
#include "core/event/Systems.h"
#include "core/reflection/Assembly.h"

#include <utility>

namespace Orvo {

// Lifecycle systems that pass their hook on to a function of the entity's `System` namespace:
//     struct HandAwakeSystem : AwakeHook<&HandSystem::Awake> {};

template <auto Function>
struct AwakeHook;

template <typename T, typename... Args, void (*Function)(T&, Args...)>
struct AwakeHook<Function> : AwakeSystem<T, Args...> {
    // The arguments arrive by value and are moved on, so the function can take them over without a
    // copy.
    void Awake(T& self, Args... args) override { Function(self, std::move(args)...); }
};

template <auto Function>
struct UpdateHook;

template <typename T, void (*Function)(T&)>
struct UpdateHook<Function> : UpdateSystem<T> {
    void Update(T& self) override { Function(self); }
};

template <auto Function>
struct DestroyHook;

template <typename T, void (*Function)(T&)>
struct DestroyHook<Function> : DestroySystem<T> {
    void Destroy(T& self) override { Function(self); }
};

// The fold over the comma operator adds the systems from left to right, so the order of the
// template arguments is the order of registration.
template <typename... Systems>
void AddSystems(Assembly& assembly)
{
    (assembly.Add<Systems>(ObjectSystemAttribute{}), ...);
}

template <typename... Handlers>
void AddClientHandlers(Assembly& assembly)
{
    (assembly.Add<Handlers>(EventAttribute{SceneType::Client}), ...);
}

}
