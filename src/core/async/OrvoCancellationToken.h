#pragma once

#include "core/Ref.h"
#include "core/async/OrvoTask.h"

#include <functional>
#include <vector>

namespace Orvo {

// A one-shot set of callbacks, shared through Ref by the waits that it can cut short. Main thread only.
class OrvoCancellationToken {
public:
    // Functions cannot be compared, so a callback is known by its address.
    using Callback = Ref<std::function<void()>>;

    // Keeps a callback on a token, which may be null, for the length of a scope.
    class Registration {
    public:
        Registration(Ref<OrvoCancellationToken> token, std::function<void()> action);
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        ~Registration();

    private:
        Ref<OrvoCancellationToken> token_;
        Callback callback_;
    };

    // On a token that is already cancelled, the callback runs at once.
    void Add(const Callback& callback);
    Callback Add(std::function<void()> action);
    void Remove(const Callback& callback);

    // Runs each callback once. The first that throws ends the run, and its exception goes to
    // OrvoTask<>::ExceptionHandler.
    void Cancel();
    [[nodiscard]] bool IsDispose() const { return isCancelled_; }

private:
    std::vector<Callback> actions_;
    bool isCancelled_ = false;
};

namespace OrvoCancelationTokenHelper {

OrvoTask<> CancelAfter(Ref<OrvoCancellationToken> self, int64_t afterTimeCancel);

}

}
