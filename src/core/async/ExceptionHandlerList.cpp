/*
 * Holds the receivers in a plain vector and calls them from a copy, so a receiver that adds or
 * clears receivers affects only later faults.
 */
#include "core/async/ExceptionHandlerList.h"

#include "core/log/Log.h"

namespace Orvo {

void ExceptionHandlerList::Add(std::function<void(std::exception_ptr)> handler)
{
    handlers_.push_back(std::move(handler));
}

void ExceptionHandlerList::Clear()
{
    handlers_.clear();
}

void ExceptionHandlerList::Invoke(std::exception_ptr fault) const noexcept
{
    if (handlers_.empty()) {
        Log::Error(fault);
        return;
    }
    // A copy, because a receiver may close the World.
    for (const auto& handler : std::vector{handlers_}) {
        // Invoke is noexcept, so an exception that escaped from here would end the program.
        Log::Guard([&] { handler(fault); });
    }
}

}
