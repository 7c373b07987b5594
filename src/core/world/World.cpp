#include "core/world/World.h"

#include "core/collections/Queue.h"
#include "core/log/Log.h"

#include <unordered_set>
#include <vector>

namespace Orvo {

namespace {

template <class Pass>
struct PassEntry {
    Ref<ISingleton> singleton;
    Pass* pass = nullptr;
};

struct Registry {
    std::unordered_set<Type> singletonTypes;
    std::vector<Ref<ISingleton>> singletons;
    Queue<PassEntry<ISingletonUpdate>> updates;
    Queue<PassEntry<ISingletonLateUpdate>> lateUpdates;
    Queue<OrvoTask<>> frameFinishTask;
    Queue<Ref<Object>> keptForFrame;
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

template <class Pass>
void JoinPass(Queue<PassEntry<Pass>>& queue, const Ref<ISingleton>& singleton)
{
    if (auto* pass = dynamic_cast<Pass*>(singleton.Get())) {
        queue.Enqueue({singleton, pass});
    }
}

// The queue is never rotated, so that a singleton added during the pass ends up behind all the others.
template <class Pass>
void RunPass(Queue<PassEntry<Pass>>& queue, void (Pass::*step)())
{
    const size_t count = queue.Count();
    for (size_t i = 0; i < count && i < queue.Count(); ++i) {
        // A copy, which keeps the singleton alive should its step close the World.
        const PassEntry<Pass> entry = queue[i];
        if (!entry.singleton->IsDisposed()) {
            Log::Guard([&] { (entry.pass->*step)(); });
        }
    }
}

}

void World::AddSingleton(const Ref<ISingleton>& singleton)
{
    Registry& registry = TheRegistry();
    ISingleton& object = *singleton;
    const Type type{typeid(object)};
    if (!registry.singletonTypes.insert(type).second) {
        throw Exception("already exist singleton: " + type.Name());
    }
    registry.singletons.push_back(singleton);

    object.Register();
    if (auto* awake = dynamic_cast<ISingletonAwake*>(&object)) {
        awake->Awake();
    }
    JoinPass(registry.updates, singleton);
    JoinPass(registry.lateUpdates, singleton);
}

void World::Update()
{
    RunPass(TheRegistry().updates, &ISingletonUpdate::Update);
}

void World::LateUpdate()
{
    RunPass(TheRegistry().lateUpdates, &ISingletonLateUpdate::LateUpdate);
}

void World::FrameFinishUpdate()
{
    Registry& registry = TheRegistry();
    // Counted first, so that a wait begun by a resumed waiter ends at the next frame's end instead
    // of keeping this one from ending. A waiter that closes the World empties the queue.
    for (size_t count = registry.frameFinishTask.Count(); count > 0 && !registry.frameFinishTask.IsEmpty();
         --count) {
        registry.frameFinishTask.Dequeue().SetResult();
    }
    registry.keptForFrame.Clear();
}

OrvoTask<> World::WaitFrameFinish()
{
    OrvoTask<> task = OrvoTask<>::Create(true);
    TheRegistry().frameFinishTask.Enqueue(task);
    return task;
}

void World::KeepUntilFrameFinish(Ref<Object> object)
{
    TheRegistry().keptForFrame.Enqueue(std::move(object));
}

void World::Close()
{
    Registry& registry = TheRegistry();
    while (!registry.singletons.empty()) {
        const Ref<ISingleton> singleton = std::move(registry.singletons.back());
        registry.singletons.pop_back();
        singleton->Destroy();
    }
    registry.singletonTypes.clear();

    // Only now, so that waiters whom a destroy system completes are still resumed.
    Detail::TaskState::EndAllCoroutines();
    OrvoTask<>::ExceptionHandler.Clear();

    registry.updates.Clear();
    registry.lateUpdates.Clear();
    registry.frameFinishTask.Clear();
    registry.keptForFrame.Clear();
}

}
