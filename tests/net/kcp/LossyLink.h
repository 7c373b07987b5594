#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <span>
#include <vector>

namespace Orvo {

// One direction of a bad network, on a clock of its own. It loses 30 % of the datagrams and repeats
// 20 % of the rest, and every copy takes its own time, so they arrive out of order.
class LossyLink {
public:
    explicit LossyLink(uint32_t seed) : random_(seed) {}

    void Send(std::span<const uint8_t> datagram)
    {
        if (Percent() < LostPercent) {
            return;
        }
        for (int copies = Percent() < RepeatedPercent ? 2 : 1; copies > 0; --copies) {
            underWay_.emplace(now_ + LeastDelayMs + random_() % DelaySpreadMs,
                              std::vector<uint8_t>{datagram.begin(), datagram.end()});
        }
    }

    void Advance(int64_t elapsedMs, const std::function<void(std::span<const uint8_t>)>& deliver)
    {
        now_ += elapsedMs;
        while (!underWay_.empty() && underWay_.begin()->first <= now_) {
            deliver(underWay_.extract(underWay_.begin()).mapped());
        }
    }

private:
    static constexpr int LostPercent = 30;
    static constexpr int RepeatedPercent = 20;
    static constexpr int LeastDelayMs = 5;
    static constexpr int DelaySpreadMs = 60;

    int Percent() { return static_cast<int>(random_() % 100); }

    std::mt19937 random_;
    int64_t now_ = 0;
    std::multimap<int64_t, std::vector<uint8_t>> underWay_;
};

}
