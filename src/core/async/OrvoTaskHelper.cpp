#include "core/async/OrvoTaskHelper.h"

namespace Orvo {

namespace {

// Holds one waiter back until `count` of `running` tasks have completed.
class CoroutineBlocker {
public:
    CoroutineBlocker(size_t count, size_t running) : count_(count), running_(running) {}

    static OrvoTask<> RunSubCoroutineAsync(std::shared_ptr<CoroutineBlocker> self, OrvoTask<> task)
    {
        co_await task.Ended();
        self->Count(task.Status() != AwaiterStatus::Abandoned);
        co_await task;
    }

    OrvoTask<> WaitAsync() const { return tcs_; }

private:
    void Count(bool completed)
    {
        --running_;
        if (count_ == 0) {
            return;
        }
        if (completed && --count_ == 0) {
            tcs_.SetResult();
        } else if (running_ == 0) {
            tcs_.Abandon();
        }
    }

    size_t count_;
    size_t running_;
    OrvoTask<> tcs_ = OrvoTask<>::Create(true);
};

OrvoTask<> WaitFor(size_t count, const std::vector<OrvoTask<>>& tasks)
{
    if (tasks.empty()) {
        return OrvoTask<>::CompletedTask();
    }
    const auto blocker =
        std::allocate_shared<CoroutineBlocker>(BlockAllocator<CoroutineBlocker>{}, count, tasks.size());
    for (const OrvoTask<>& task : tasks) {
        CoroutineBlocker::RunSubCoroutineAsync(blocker, task).Coroutine();
    }
    return blocker->WaitAsync();
}

}

bool OrvoTaskHelper::IsCancel(const Ref<OrvoCancellationToken>& self)
{
    return self && self->IsDispose();
}

OrvoTask<> OrvoTaskHelper::WaitAll(const std::vector<OrvoTask<>>& tasks)
{
    return WaitFor(tasks.size(), tasks);
}

OrvoTask<> OrvoTaskHelper::WaitAny(const std::vector<OrvoTask<>>& tasks)
{
    return WaitFor(1, tasks);
}

}
