#pragma once

#include "core/toolbox/config/ConfigComponent.h"
#include "core/toolbox/serialize/ProtoObject.h"

namespace Orvo {

// The base of a configuration class T, of which one object is registered at a time. `Body` is the
// generated message that holds its data.
template <class T, class Body>
class ConfigSingleton : public ProtoMessage<T, Body>, public ISingleton {
public:
    // Loads the class on first use. Not to be read while a LoadAsync is under way.
    static Ref<T> Instance()
    {
        if (!instance_) {
            ConfigComponent::Instance->LoadOneConfig(Type::Of<T>());
        }
        return instance_;
    }

    void Register() final
    {
        if (instance_) {
            Detail::ThrowRegisteredTwice(typeid(T));
        }
        instance_ = static_cast<T&>(*this);
    }

    void Destroy() final
    {
        if (const Ref<T> registered = std::exchange(instance_, nullptr)) {
            registered->Dispose();
        }
    }

    // True for any object but the registered one.
    [[nodiscard]] bool IsDisposed() const final { return instance_.Get() != this; }
    void Dispose() override {}

private:
    static inline Ref<T> instance_;
};

}
