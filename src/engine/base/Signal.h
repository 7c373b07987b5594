#pragma once

#include "engine/base/Lifetime.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Orvo {

// A list of listeners, each tied to an owner. A listener may add or remove any listener while it runs.
template <typename... Args>
class Signal {
public:
    using Id = int;

    Id Add(Lifetime owner, std::function<void(Args...)> callback)
    {
        listeners_.push_back(std::make_shared<Listener>(++lastId_, std::move(owner), std::move(callback)));
        return lastId_;
    }

    void Remove(Id id)
    {
        std::erase_if(listeners_, [id](const auto& listener) { return listener->id == id; });
    }

    void Emit(Args... args)
    {
        std::erase_if(listeners_, [](const auto& listener) { return listener->owner.IsOver(); });
        for (const auto& listener : std::vector(listeners_)) {
            if (std::ranges::count(listeners_, listener) != 0 && !listener->owner.IsOver()) {
                listener->callback(args...);
            }
        }
    }

private:
    struct Listener {
        Id id;
        Lifetime owner;
        std::function<void(Args...)> callback;
    };

    std::vector<std::shared_ptr<Listener>> listeners_;
    Id lastId_ = 0;
};

}
