#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace Orvo {

namespace Detail {
// `signature` is the compiler's name for the failing function; it names T even where T is incomplete.
[[noreturn]] void ThrowNullReference(const char* signature);
}

// A shared owning pointer whose use throws NullReferenceException when it is null. T may be
// incomplete wherever the pointer is only stored and copied.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(std::shared_ptr<U> pointer) : pointer_(std::move(pointer))
    {
    }

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(Ref<U> other) : pointer_(std::move(other).Shared())
    {
    }

    // Becomes one more owner of an Object (an entity, say) that some Ref already owns.
    template <class U>
        requires std::convertible_to<U*, T*> && requires(U& object) { object.shared_from_this(); }
    Ref(U& object) : pointer_(object.shared_from_this(), &object)
    {
    }

    T& operator*() const { return *operator->(); }

    T* operator->() const
    {
        if (!pointer_) [[unlikely]] {
            Detail::ThrowNullReference(__PRETTY_FUNCTION__);
        }
        return pointer_.get();
    }

    explicit operator bool() const { return pointer_ != nullptr; }
    [[nodiscard]] T* Get() const { return pointer_.get(); }

    // The standard pointer inside, from which a std::weak_ptr can be made.
    [[nodiscard]] const std::shared_ptr<T>& Shared() const& { return pointer_; }
    [[nodiscard]] std::shared_ptr<T> Shared() && { return std::move(pointer_); }

    // The object when it is a U, else null.
    template <class U>
    [[nodiscard]] Ref<U> As() const
    {
        return std::dynamic_pointer_cast<U>(pointer_);
    }

    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return Get() == other.Get();
    }

    bool operator==(std::nullptr_t) const { return !pointer_; }

private:
    std::shared_ptr<T> pointer_;
};

template <class T, class... Args>
[[nodiscard]] Ref<T> MakeRef(Args&&... args)
{
    return std::make_shared<T>(std::forward<Args>(args)...);
}

// For an object that is known to be a T.
template <class T, class U>
[[nodiscard]] Ref<T> StaticCast(Ref<U> object)
{
    return std::static_pointer_cast<T>(std::move(object).Shared());
}

}

template <class T>
struct std::hash<Orvo::Ref<T>> {
    size_t operator()(const Orvo::Ref<T>& ref) const noexcept { return std::hash<T*>{}(ref.Get()); }
};
