#include "core/pool/ObjectPool.h"

namespace Orvo {

Ref<Object> ObjectPool::Fetch(const Type& type)
{
    const auto found = pool_.find(&type.Info());
    if (found == pool_.end() || found->second.IsEmpty()) {
        return type.CreateInstance();
    }
    return found->second.Dequeue();
}

void ObjectPool::Recycle(Ref<Object> obj)
{
    const Object& object = *obj;
    Queue<Ref<Object>>& idle = pool_[&typeid(object)];
    if (idle.Count() < MaxIdleObjects) {
        idle.Enqueue(std::move(obj));
    }
}

void ObjectPool::RecycleIfOpen(Ref<Object> obj)
{
    if (Instance) {
        Instance->Recycle(std::move(obj));
    }
}

}
