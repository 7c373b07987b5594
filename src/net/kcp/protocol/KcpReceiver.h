#pragma once

#include "core/collections/Queue.h"
#include "net/kcp/protocol/DatagramWriter.h"
#include "net/kcp/protocol/Payload.h"

#include <optional>

namespace Orvo {

// The receiving half of a KcpConnection. It puts pushes in order, joins them into messages, and
// remembers what the next flush owes the peer.
class KcpReceiver {
public:
    // The least window. A message must fit into it whole, or it could never be read.
    static constexpr size_t MaxFragments = 128;

    // The most segments held at once, in order or not.
    size_t window = MaxFragments;

    explicit KcpReceiver(uint32_t firstSequence) : oldest_(firstSequence) {}

    void OnPush(const SegmentHeader& header, std::span<const uint8_t> data);
    void OnWindowAsk() { owesWindow_ = true; }

    // The size of the next message, once all of it is here.
    [[nodiscard]] std::optional<size_t> PeekSize();

    // Takes the next message, for which PeekSize has said that there is room.
    void Read(std::span<uint8_t> destination);

    [[nodiscard]] uint32_t Expected() const { return oldest_ + static_cast<uint32_t>(inOrder_); }
    [[nodiscard]] size_t FreeWindow() const { return window - std::min(inOrder_, window); }

    void Flush(DatagramWriter& writer);

private:
    struct Slot {
        Payload data;
        uint8_t fragmentsLeft = 0;
        bool filled = false;
    };

    struct Ack {
        uint32_t timestamp;
        uint32_t sequence;
    };

    [[nodiscard]] size_t FragmentsOfNextMessage() { return slots_[0].fragmentsLeft + size_t{1}; }

    // The front is the oldest unread segment, with the number `oldest_`. The first `inOrder_` have no gap.
    Queue<Slot> slots_;
    uint32_t oldest_;
    size_t inOrder_ = 0;

    std::vector<Ack> owedAcks_;
    bool owesWindow_ = false;
};

}
