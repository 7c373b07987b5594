#pragma once

#include "core/async/OrvoCancellationToken.h"
#include "core/entity/Entity.h"
#include "core/event/Systems.h"
#include "core/time/TimerComponent.h"

#include <vector>

namespace Orvo {

namespace WaitTypeError {
constexpr int32_t Success = 0;
constexpr int32_t Destroy = 1;
constexpr int32_t Cancel = 2;
constexpr int32_t Timeout = 3;
}

// A result that can be waited for: a record with a member `Error`, which takes a WaitTypeError.
template <class T>
concept IWaitType =
    std::default_initializable<T> && requires(T result) { result.Error = WaitTypeError::Success; };

namespace ObjectWaitSystem {

// A pending waiter, whatever its type of result.
class IDestroyRun {
public:
    virtual ~IDestroyRun() = default;

    // Ends the wait with WaitTypeError::Destroy.
    virtual void SetResult() = 0;
};

template <IWaitType K>
class ResultCallback final : public IDestroyRun {
public:
    [[nodiscard]] bool IsDisposed() const { return !tcs_; }
    OrvoTask<K> Task() const { return tcs_; }

    // Only the first ending counts.
    void SetResult(K k)
    {
        if (!IsDisposed()) {
            std::exchange(tcs_, nullptr).SetResult(std::move(k));
        }
    }

    void SetResult() override { Fail(WaitTypeError::Destroy); }

    void Fail(int32_t error)
    {
        K result{};
        result.Error = error;
        SetResult(std::move(result));
    }

private:
    OrvoTask<K> tcs_ = OrvoTask<K>::Create(true);
};

}

// A component on which code waits until other code announces a value of some type.
class ObjectWait : public Entity, public IAwake<>, public IDestroy {
public:
    std::unordered_map<Type, Ref<ObjectWaitSystem::IDestroyRun>> tcss;
};

namespace ObjectWaitSystem {

class ObjectWaitAwakeSystem : public AwakeSystem<ObjectWait> {
public:
    void Awake(ObjectWait& self) override { self.tcss.clear(); }
};

class ObjectWaitDestroySystem : public DestroySystem<ObjectWait> {
public:
    void Destroy(ObjectWait& self) override
    {
        for (const auto& [type, waiter] : std::exchange(self.tcss, {})) {
            waiter->SetResult();
        }
    }
};

namespace Detail {

// These do not take the component: pinned to it, they would end quietly instead of reporting Destroy.
template <class T>
OrvoVoid FailAfter(Ref<ResultCallback<T>> waiter, int32_t timeout)
{
    co_await TimerComponent::Instance->WaitAsync(timeout);
    waiter->Fail(WaitTypeError::Timeout);
}

template <class T>
OrvoTask<T> AwaitCancellably(OrvoTask<T> task, Ref<ResultCallback<T>> waiter,
                             Ref<OrvoCancellationToken> token)
{
    const OrvoCancellationToken::Registration cancel{token,
                                                     [waiter] { waiter->Fail(WaitTypeError::Cancel); }};
    co_return co_await task;
}

}

// Waits for the next T, for at most `timeout` ms when that is above 0. A type has one waiter: a
// second wait ends the first with WaitTypeError::Cancel.
template <IWaitType T>
OrvoTask<T> Wait(ObjectWait& self, int32_t timeout, Ref<OrvoCancellationToken> cancellationToken = nullptr)
{
    const auto waiter = MakeRef<ResultCallback<T>>();
    OrvoTask<T> task = Detail::AwaitCancellably(waiter->Task(), waiter, std::move(cancellationToken));
    if (self.IsDisposed()) {
        waiter->SetResult();
        return task;
    }
    if (timeout > 0) {
        Detail::FailAfter(waiter, timeout);
    }
    if (const Ref<IDestroyRun> replaced = std::exchange(self.tcss[Type{typeid(T)}], waiter)) {
        static_cast<ResultCallback<T>&>(*replaced).Fail(WaitTypeError::Cancel);
    }
    return task;
}

template <IWaitType T>
OrvoTask<T> Wait(ObjectWait& self, Ref<OrvoCancellationToken> cancellationToken = nullptr)
{
    return Wait<T>(self, 0, std::move(cancellationToken));
}

// Does nothing when nobody waits for a T.
template <IWaitType T>
void Notify(ObjectWait& self, T obj)
{
    if (const auto entry = self.tcss.extract(Type{typeid(T)})) {
        static_cast<ResultCallback<T>&>(*entry.mapped()).SetResult(std::move(obj));
    }
}

}

}
