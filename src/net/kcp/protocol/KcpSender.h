#pragma once

#include "core/collections/Queue.h"
#include "net/kcp/protocol/CongestionWindow.h"
#include "net/kcp/protocol/DatagramWriter.h"
#include "net/kcp/protocol/Payload.h"
#include "net/kcp/protocol/RetransmitTimeout.h"

namespace Orvo {

// The sending half of a KcpConnection. It keeps every segment until the peer has acknowledged it, and
// decides at each flush which ones go out, for the first time or again.
class KcpSender {
public:
    size_t window = 32;

    // A segment is sent again, without waiting for its time-out, once a segment this many places after
    // it has arrived. 0 switches that off.
    int32_t fastResend = 0;

    bool congestionControl = true;
    RetransmitTimeout timeout;

    explicit KcpSender(uint32_t firstSequence) : oldest_(firstSequence) {}

    void Enqueue(std::span<const uint8_t> data, uint8_t fragmentsLeft);

    // The segments from the oldest unacknowledged one on, sent or not.
    [[nodiscard]] size_t Waiting() const { return segments_.Count(); }

    // Learns what a received segment of any kind says about the peer's receiving half.
    void OnSegment(const SegmentHeader& header, uint32_t now);

    void Flush(DatagramWriter& writer, uint32_t now, int32_t interval);

private:
    struct Segment {
        Payload data;
        uint32_t sentAt = 0;
        int32_t timeout = 0;
        uint8_t fragmentsLeft = 0;
        bool delivered = false;
    };

    // How far the acknowledgements have got, from which follows what should have arrived by now.
    struct Progress {
        // The push that was sent last, of those that arrived.
        uint32_t latestSentAt = 0;
        uint32_t latestSequence = 0;

        uint32_t highestSequence = 0;
    };

    // The wait for the next question to a peer whose window is closed.
    struct Probe {
        uint32_t since = 0;
        int32_t wait = 0;
    };

    // Until the peer has told its window, it is taken to have the smallest in common use.
    static constexpr size_t AssumedPeerWindow = 32;

    void OnAck(uint32_t sequence, uint32_t sentAt, uint32_t now);
    void MarkDelivered(Segment& segment);
    [[nodiscard]] bool IsOvertaken(const Segment& segment, uint32_t sequence) const;

    void ProbeClosedWindow(DatagramWriter& writer, uint32_t now);
    void ResendLost(DatagramWriter& writer, uint32_t now);
    void Transmit(DatagramWriter& writer, size_t index, uint32_t now);

    // The front has the number `oldest_`, and the first `inFlight_` have been sent.
    Queue<Segment> segments_;
    uint32_t oldest_;
    size_t inFlight_ = 0;

    size_t peerWindow_ = AssumedPeerWindow;
    CongestionWindow congestion_;
    std::optional<Progress> progress_;
    std::optional<Probe> probe_;
};

}
