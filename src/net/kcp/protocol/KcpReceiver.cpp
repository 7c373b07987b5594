/*
 * Turns pushes that arrive in any order into whole messages. OnPush files each segment in a queue
 * indexed by its distance from `oldest_` and lengthens the gapless run `inOrder_`. PeekSize must
 * find a whole message in that run before Read takes it, and Flush then writes the
 * acknowledgements and window news collected meanwhile.
 */
#include "net/kcp/protocol/KcpReceiver.h"

#include "net/kcp/protocol/Serial.h"

namespace Orvo {

void KcpReceiver::OnPush(const SegmentHeader& header, std::span<const uint8_t> data)
{
    const int32_t index = Serial::Distance(oldest_, header.sequence);
    // Dropped without an acknowledgement, so the peer keeps the segment and sends it again.
    if (std::cmp_greater_equal(index, window)) {
        return;
    }

    // A repeat is acknowledged too: it was sent because the first acknowledgement did not arrive.
    owedAcks_.push_back({.timestamp = header.timestamp, .sequence = header.sequence});
    if (index < 0) {
        return;
    }

    while (std::cmp_less_equal(slots_.Count(), index)) {
        slots_.Enqueue({});
    }
    if (Slot& slot = slots_[index]; !slot.filled) {
        slot = {.data = Payload{data}, .fragmentsLeft = header.fragmentsLeft, .filled = true};
    }
    // With `oldest_` 10, segment 12 leaves two empty slots before it and `inOrder_` at 0. Once 10
    // and 11 have come, it moves to 3.
    while (inOrder_ < slots_.Count() && slots_[inOrder_].filled) {
        ++inOrder_;
    }
}

std::optional<size_t> KcpReceiver::PeekSize()
{
    // The first test also guards the second, which reads slot 0.
    if (inOrder_ == 0 || inOrder_ < FragmentsOfNextMessage()) {
        return std::nullopt;
    }
    size_t size = 0;
    for (size_t i = 0, fragments = FragmentsOfNextMessage(); i < fragments; ++i) {
        size += slots_[i].data.Bytes().size();
    }
    return size;
}

void KcpReceiver::Read(std::span<uint8_t> destination)
{
    // Must be judged before segments are taken, while the window still shows as closed.
    owesWindow_ = owesWindow_ || FreeWindow() == 0;

    const size_t fragments = FragmentsOfNextMessage();
    auto end = destination.begin();
    for (size_t i = 0; i < fragments; ++i) {
        const Slot slot = slots_.Dequeue();
        const std::span<const uint8_t> bytes = slot.data.Bytes();
        end = std::copy(bytes.begin(), bytes.end(), end);
    }
    oldest_ += static_cast<uint32_t>(fragments);
    inOrder_ -= fragments;
}

void KcpReceiver::Flush(DatagramWriter& writer)
{
    for (const Ack& ack : owedAcks_) {
        writer.Add(SegmentCommand::Ack, ack.timestamp, ack.sequence);
    }
    owedAcks_.clear();
    if (std::exchange(owesWindow_, false)) {
        writer.Add(SegmentCommand::WindowTell, 0, 0);
    }
}

}
