#pragma once

#include "net/hub/NetOperator.h"

#include <mutex>
#include <optional>
#include <vector>

namespace Orvo {

// A queue to which any thread adds and from which one thread takes, in the order of adding. The taker
// swaps out all that has gathered, so it takes the lock once for a whole batch.
class NetOperatorQueue {
public:
    void Enqueue(NetOperator record)
    {
        const std::scoped_lock lock{mutex_};
        gathered_.push_back(std::move(record));
    }

    [[nodiscard]] std::optional<NetOperator> TryDequeue()
    {
        if (next_ == batch_.size()) {
            batch_.clear();
            next_ = 0;
            const std::scoped_lock lock{mutex_};
            batch_.swap(gathered_);
        }
        return batch_.empty() ? std::nullopt : std::optional{std::move(batch_[next_++])};
    }

private:
    std::mutex mutex_;
    std::vector<NetOperator> gathered_;

    std::vector<NetOperator> batch_;
    size_t next_ = 0;
};

}
