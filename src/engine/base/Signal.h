#pragma once

#include "core/log/Log.h"
#include "engine/base/Lifetime.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Orvo {

// A list of listeners, each tied to an owner. A listener may add or remove any listener while it runs,
// and its fault is logged without keeping the others from being told.
template <typename... Args>
class Signal {
public:
    using Id = int;

    Id Add(Lifetime owner, std::function<void(Args...)> callback)
    {
        DropOrphans();
        listeners_.push_back(std::make_shared<Listener>(++lastId_, std::move(owner), std::move(callback)));
        return lastId_;
    }

    void Remove(Id id)
    {
        std::erase_if(listeners_, [id](const auto& listener) { return listener->id == id; });
    }

    void Emit(Args... args)
    {
        DropOrphans();
        for (const auto& listener : std::vector(listeners_)) {
            if (std::ranges::count(listeners_, listener) != 0 && !listener->owner.IsOver()) {
                Log::Guard([&] { listener->callback(args...); });
            }
        }
    }

private:
    struct Listener {
        Id id;
        Lifetime owner;
        std::function<void(Args...)> callback;
    };

    void DropOrphans()
    {
        std::erase_if(listeners_, [](const auto& listener) { return listener->owner.IsOver(); });
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
    Id lastId_ = 0;
};

}
