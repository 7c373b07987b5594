#pragma once

#include "net/kcp/protocol/SegmentHeader.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Orvo {

// Packs the segments of one flush into as few datagrams as the MTU allows, and gives each the fields
// that they all share. It lives for that flush.
class DatagramWriter {
public:
    using Output = std::function<void(std::span<const uint8_t> datagram)>;

    // The size of `buffer` is the MTU.
    DatagramWriter(std::span<uint8_t> buffer, const Output& output, const SegmentHeader& shared)
        : buffer_(buffer), output_(output), header_(shared)
    {
    }

    void Add(SegmentCommand command, uint32_t timestamp, uint32_t sequence, uint8_t fragmentsLeft = 0,
             std::span<const uint8_t> data = {})
    {
        const size_t size = SegmentHeader::Size + data.size();
        if (used_ + size > buffer_.size()) {
            Finish();
        }
        header_.command = command;
        header_.fragmentsLeft = fragmentsLeft;
        header_.timestamp = timestamp;
        header_.sequence = sequence;
        header_.length = static_cast<uint32_t>(data.size());

        const std::span<uint8_t> segment = buffer_.subspan(used_, size);
        header_.Write(segment);
        std::copy(data.begin(), data.end(), segment.begin() + SegmentHeader::Size);
        used_ += size;
    }

    // Sends the datagram that is being filled, if there is one.
    void Finish()
    {
        if (used_ > 0) {
            output_(buffer_.first(used_));
            used_ = 0;
        }
    }

private:
    std::span<uint8_t> buffer_;
    const Output& output_;
    SegmentHeader header_;
    size_t used_ = 0;
};

}
