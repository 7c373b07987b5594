#pragma once

#include "core/Exception.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace Orvo {

// A first-in, first-out ring. Unlike std::deque it allocates nothing while items pass through at a
// steady count. Not thread-safe.
template <class T>
class Queue {
public:
    [[nodiscard]] size_t Count() const { return count_; }
    [[nodiscard]] bool IsEmpty() const { return count_ == 0; }

    // Counted from the front; the index must be below Count.
    T& operator[](size_t index) { return slots_[(front_ + index) & (slots_.size() - 1)]; }

    void Enqueue(T item)
    {
        if (count_ == slots_.size()) {
            Grow();
        }
        (*this)[count_++] = std::move(item);
    }

    T Dequeue()
    {
        if (IsEmpty()) {
            throw InvalidOperationException("the queue is empty");
        }
        T item = std::exchange((*this)[0], T{});
        ++front_;
        --count_;
        return item;
    }

    // An item's destructor may use the queue.
    void Clear()
    {
        while (!IsEmpty()) {
            static_cast<void>(Dequeue());
        }
    }

private:
    static constexpr size_t FirstCapacity = 8;

    // The capacity stays a power of two, so that an index wraps with a mask.
    void Grow()
    {
        std::vector<T> larger(slots_.empty() ? FirstCapacity : 2 * slots_.size());
        for (size_t i = 0; i < count_; ++i) {
            larger[i] = std::move((*this)[i]);
        }
        slots_ = std::move(larger);
        front_ = 0;
    }

    std::vector<T> slots_;
    size_t front_ = 0;
    size_t count_ = 0;
};

}
