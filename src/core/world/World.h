#pragma once

#include "core/async/OrvoTask.h"
#include "core/world/Singleton.h"

namespace Orvo {

// The process's singletons in the order of their adding, and the passes that the host runs over them
// each frame. Main thread only.
class World {
public:
    World() = delete;

    static void AddSingleton(const Ref<ISingleton>& singleton);

    template <std::derived_from<ISingleton> T>
    static T& AddSingleton()
    {
        const Ref<T> singleton = MakeRef<T>();
        AddSingleton(singleton);
        return *singleton;
    }

    // A singleton that throws is logged and keeps its place. One added during a pass joins the next.
    static void Update();
    static void LateUpdate();

    // Ends the waits of WaitFrameFinish that were begun before it, and then lets go of what
    // KeepUntilFrameFinish holds. A wait begun meanwhile ends at the end of the next frame.
    static void FrameFinishUpdate();
    static OrvoTask<> WaitFrameFinish();

    // Holds an object's memory for the rest of the frame, for code further up the stack that still
    // has a plain reference to it.
    static void KeepUntilFrameFinish(Ref<Object> object);

    // Destroys the singletons, newest first, frees every suspended coroutine and empties
    // OrvoTask<>::ExceptionHandler; the World can then be set up again. A coroutine that is running
    // meanwhile goes on to its next wait and ends there.
    static void Close();
};

}
