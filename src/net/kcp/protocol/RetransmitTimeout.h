#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace Orvo {

// How long a sender waits for an acknowledgement, in milliseconds: the smoothed round-trip time plus
// four times its mean deviation, as in RFC 6298.
class RetransmitTimeout {
public:
    static constexpr int32_t Maximum = 60'000;

    int32_t minimum = 100;

    // Each time-out then lengthens a segment's wait by half, instead of doubling it.
    bool gentleBackOff = false;

    void AddSample(int32_t roundTrip)
    {
        const auto sample = static_cast<float>(std::min(roundTrip, Maximum));
        if (!smoothed_) {
            smoothed_ = sample;
            deviation_ = sample / 2;
            return;
        }
        deviation_ += (std::abs(sample - *smoothed_) - deviation_) / 4;
        *smoothed_ += (sample - *smoothed_) / 8;
    }

    // Acknowledgements wait for the peer's next flush, so the margin is at least one `interval`.
    [[nodiscard]] int32_t Current(int32_t interval) const
    {
        const int32_t estimate =
            smoothed_
                ? static_cast<int32_t>(*smoothed_ + std::max(4 * deviation_, static_cast<float>(interval)))
                : BeforeFirstSample;
        return std::min(std::max(estimate, minimum), Maximum);
    }

    [[nodiscard]] int32_t BackedOff(int32_t timeout) const
    {
        return std::min(timeout + (gentleBackOff ? timeout / 2 : timeout), Maximum);
    }

private:
    static constexpr int32_t BeforeFirstSample = 200;

    std::optional<float> smoothed_;
    float deviation_ = 0;
};

}
