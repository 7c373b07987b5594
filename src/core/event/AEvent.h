#pragma once

#include "core/async/OrvoTask.h"
#include "core/log/Log.h"
#include "core/reflection/Type.h"

namespace Orvo {

class Scene;

class IEvent : public Object {
public:
    // The type of event handled.
    [[nodiscard]] virtual Orvo::Type Type() const = 0;

protected:
    // Awaits a run that is still pending or has failed, and logs its fault. The handler and the
    // scene are held until then, because the run refers to them.
    OrvoTask<> Supervise(OrvoTask<> run, Scene& scene);
};

// The base of a handler of the event record A, registered with EventAttribute. It keeps no state.
template <class A>
class AEvent : public IEvent {
public:
    [[nodiscard]] Orvo::Type Type() const final { return Orvo::Type{typeid(A)}; }

    // Run, with any fault logged instead of passed on.
    OrvoTask<> Handle(Scene& scene, const A& a)
    {
        try {
            OrvoTask<> run = Run(scene, a);
            return run.Status() == AwaiterStatus::Succeeded ? std::move(run)
                                                            : Supervise(std::move(run), scene);
        } catch (...) {
            Log::Error(std::current_exception());
            return OrvoTask<>::CompletedTask();
        }
    }

    virtual OrvoTask<> Run(Scene& scene, A a) = 0;
};

}
