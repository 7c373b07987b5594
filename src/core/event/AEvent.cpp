/*
 * Awaits a handler's run inside a try, so that its fault ends in the log and not with whoever
 * awaits the returned task.
 */
#include "core/event/AEvent.h"

#include "core/entity/Scene.h"

namespace Orvo {

OrvoTask<> IEvent::Supervise(OrvoTask<> run, Scene& scene)
{
    const Ref<IEvent> heldHandler = *this;
    const Ref<Scene> heldScene = scene;
    try {
        co_await run;
    } catch (...) {
        Log::Error(std::current_exception());
    }
}

}
