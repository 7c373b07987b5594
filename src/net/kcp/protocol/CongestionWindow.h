#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>

namespace Orvo {

// How many segments a sender believes that the path can carry at once. It doubles with each round
// trip up to a threshold, grows by one from there, and shrinks on loss, as in RFC 5681.
class CongestionWindow {
public:
    [[nodiscard]] size_t Size() const { return size_; }

    // `limit` is what the other windows allow. Growing past it would prove nothing about the path.
    void OnDelivered(size_t limit)
    {
        if (size_ < limit && (size_ < threshold_ || ++deliveredAtThisSize_ >= size_)) {
            Resize(size_ + 1);
        }
    }

    // Later segments still arrive, so the path works and is only too full.
    void OnOvertaken(size_t inFlight)
    {
        LowerThreshold(inFlight);
        Resize(threshold_);
    }

    void OnTimeout(size_t inFlight)
    {
        LowerThreshold(inFlight);
        Resize(1);
    }

private:
    static constexpr size_t LeastThreshold = 2;

    void LowerThreshold(size_t inFlight) { threshold_ = std::max(inFlight / 2, LeastThreshold); }

    void Resize(size_t size)
    {
        size_ = size;
        deliveredAtThisSize_ = 0;
    }

    size_t size_ = 1;
    size_t threshold_ = std::numeric_limits<size_t>::max();
    size_t deliveredAtThisSize_ = 0;
};

}
