#pragma once

#include "core/Exception.h"
#include "core/Object.h"
#include "core/Ref.h"
#include "core/reflection/Type.h"

namespace Orvo {

// What the World asks of each of its singletons.
class ISingleton {
public:
    virtual ~ISingleton() = default;

    virtual void Register() = 0;
    virtual void Destroy() = 0;
    [[nodiscard]] virtual bool IsDisposed() const = 0;
    virtual void Dispose() = 0;
};

// Runs once, right after Register.
class ISingletonAwake {
public:
    virtual ~ISingletonAwake() = default;
    virtual void Awake() = 0;
};

class ISingletonUpdate {
public:
    virtual ~ISingletonUpdate() = default;
    virtual void Update() = 0;
};

class ISingletonLateUpdate {
public:
    virtual ~ISingletonLateUpdate() = default;
    virtual void LateUpdate() = 0;
};

namespace Detail {
[[noreturn]] inline void ThrowRegisteredTwice(const std::type_info& type)
{
    throw Exception("singleton register twice! " + Type{type}.Name());
}
}

// The base of a service that exists once in the process. The World owns it, on the main thread.
template <class T>
class Singleton : public Object, public ISingleton {
public:
    // Null before Register and after Destroy.
    static inline Ref<T> Instance;

    Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    void Register() final
    {
        if (Instance) {
            Detail::ThrowRegisteredTwice(typeid(T));
        }
        Instance = static_cast<T&>(*this);
    }

    void Destroy() final
    {
        if (isDisposed_) {
            return;
        }
        isDisposed_ = true;
        if (const Ref<T> registered = Instance) {
            static_cast<ISingleton&>(*registered).Dispose();
            Instance = nullptr;
        }
    }

    [[nodiscard]] bool IsDisposed() const final { return isDisposed_; }
    void Dispose() override {}

private:
    bool isDisposed_ = false;
};

}
