/*
 * Keeps callbacks by address and runs them when the token is cancelled. A Registration adds one
 * for a scope and removes it at the end, while CancelAfter triggers Cancel from a timer.
 */
#include "core/async/OrvoCancellationToken.h"

#include "core/async/OrvoTaskHelper.h"
#include "core/time/TimerComponent.h"

#include <algorithm>

namespace Orvo {

OrvoCancellationToken::Registration::Registration(Ref<OrvoCancellationToken> token,
                                                  std::function<void()> action)
    : token_(std::move(token))
{
    if (token_) {
        callback_ = token_->Add(std::move(action));
    }
}

OrvoCancellationToken::Registration::~Registration()
{
    // The token is null when the Registration was made without one, and then there is nothing to
    // remove.
    if (OrvoCancellationToken* token = token_.Get()) {
        token->Remove(callback_);
    }
}

void OrvoCancellationToken::Add(const Callback& callback)
{
    if (isCancelled_) {
        (*callback)();
    } else if (std::ranges::find(actions_, callback) == actions_.end()) {
        actions_.push_back(callback);
    }
}

OrvoCancellationToken::Callback OrvoCancellationToken::Add(std::function<void()> action)
{
    Callback callback = MakeRef<std::function<void()>>(std::move(action));
    Add(callback);
    return callback;
}

void OrvoCancellationToken::Remove(const Callback& callback)
{
    std::erase(actions_, callback);
}

void OrvoCancellationToken::Cancel()
{
    // Set before the callbacks run, so one that is added during the run is called at once instead
    // of being stored and forgotten.
    isCancelled_ = true;
    try {
        // The list is emptied first, so callbacks may add or remove entries during the loop and a
        // second Cancel finds nothing to run. Removing a callback now no longer stops it from
        // running.
        for (const Callback& action : std::exchange(actions_, {})) {
            (*action)();
        }
    } catch (...) {
        OrvoTask<>::ExceptionHandler.Invoke(std::current_exception());
    }
}

OrvoTask<> OrvoCancelationTokenHelper::CancelAfter(Ref<OrvoCancellationToken> self, int64_t afterTimeCancel)
{
    if (OrvoTaskHelper::IsCancel(self)) {
        co_return;
    }
    co_await TimerComponent::Instance->WaitAsync(afterTimeCancel);
    self->Cancel();
}

}
