#pragma once

#include "core/reflection/Type.h"

namespace Orvo {

class IInvoke : public Object {
public:
    // The type of argument handled.
    [[nodiscard]] virtual Orvo::Type Type() const = 0;
};

// The base of the one handler that EventSystem::Invoke calls for an argument type and a number,
// registered with InvokeAttribute. T is its result.
template <class A, class T = void>
class AInvokeHandler : public IInvoke {
public:
    [[nodiscard]] Orvo::Type Type() const final { return Orvo::Type{typeid(A)}; }
    virtual T Handle(A a) = 0;
};

}
