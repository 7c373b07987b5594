#pragma once

#include "core/event/AInvokeHandler.h"

namespace Orvo {

// What a once or repeated timer passes to its invoke handler.
struct TimerCallback {
    Ref<Object> Args;
};

// The base of a timer's handler, registered with InvokeAttribute under the timer's number.
template <class T>
class ATimer : public AInvokeHandler<TimerCallback> {
public:
    void Handle(TimerCallback a) final { Run(a.Args.As<T>()); }

    // `t` is null when the timer's argument is not a T.
    virtual void Run(Ref<T> t) = 0;
};

}
