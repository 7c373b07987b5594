#pragma once

#include "engine/base/EngineObject.h"

#include <concepts>
#include <memory>

namespace Orvo {

// Points at an engine object without owning it. It tests false from the moment the object is destroyed,
// can still be used until the end of that frame, and throws when used after that.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Handle(U& object) : life_(object.weak_from_this()), object_(&object)
    {
    }

    template <std::derived_from<T> U>
    Handle(const Handle<U>& other)
        : life_(other.life_), object_(other.life_.expired() ? nullptr : other.object_)
    {
    }

    explicit operator bool() const { return !life_.expired() && !object_->IsDestroyed(); }

    T& operator*() const
    {
        if (life_.expired()) {
            EngineObject::ThrowGone(typeid(T), object_ == nullptr);
        }
        return *object_;
    }

    T* operator->() const { return &**this; }

    // Empty unless the object is a living U.
    template <typename U>
    [[nodiscard]] Handle<U> As() const
    {
        U* object = *this ? dynamic_cast<U*>(object_) : nullptr;
        return object ? Handle<U>(*object) : nullptr;
    }

    bool operator==(const Handle& other) const
    {
        return !life_.owner_before(other.life_) && !other.life_.owner_before(life_);
    }

private:
    template <typename>
    friend class Handle;

    std::weak_ptr<EngineObject> life_;
    T* object_ = nullptr;
};

}
