#pragma once

#include "core/pool/BlockPool.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>

namespace Orvo {

// A copy of one segment's data. It comes from the pool because segments come and go a window at a time:
// the heap would return that memory to the system after each round trip and fault it in again.
class Payload {
public:
    Payload() = default;

    explicit Payload(std::span<const uint8_t> bytes)
        : block_(static_cast<uint8_t*>(BlockPool::Allocate(bytes.size())), Release{bytes.size()})
    {
        std::copy(bytes.begin(), bytes.end(), block_.get());
    }

    [[nodiscard]] std::span<const uint8_t> Bytes() const
    {
        return {block_.get(), block_ ? block_.get_deleter().size : 0};
    }

private:
    struct Release {
        size_t size;

        void operator()(uint8_t* block) const { BlockPool::Release(block, size); }
    };

    std::unique_ptr<uint8_t, Release> block_;
};

}
