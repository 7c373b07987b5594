#include "net/kcp/protocol/KcpSender.h"

#include "net/kcp/protocol/Serial.h"

namespace Orvo {

namespace {

constexpr int32_t FirstProbeWaitMs = 1000;
constexpr int32_t LongestProbeWaitMs = 60'000;

// A wait is also over when the clock has been set back to before its start.
bool HasElapsed(uint32_t since, int32_t wait, uint32_t now)
{
    return now - since >= static_cast<uint32_t>(wait);
}

}

void KcpSender::Enqueue(std::span<const uint8_t> data, uint8_t fragmentsLeft)
{
    segments_.Enqueue({.data = Payload{data}, .fragmentsLeft = fragmentsLeft});
}

void KcpSender::OnSegment(const SegmentHeader& header, uint32_t now)
{
    // Anything else is a straggler with an outdated window, or claims what was never sent.
    if (const size_t arrived = header.expected - oldest_; arrived <= inFlight_) {
        peerWindow_ = header.window;
        for (size_t i = 0; i < arrived; ++i) {
            MarkDelivered(segments_[0]);
            segments_.Dequeue();
        }
        oldest_ = header.expected;
        inFlight_ -= arrived;
    }
    if (header.command == SegmentCommand::Ack) {
        OnAck(header.sequence, header.timestamp, now);
    }
    if (inFlight_ == 0) {
        progress_.reset();
    }
}

void KcpSender::OnAck(uint32_t sequence, uint32_t sentAt, uint32_t now)
{
    if (const size_t index = sequence - oldest_; index < inFlight_) {
        MarkDelivered(segments_[index]);
    }
    if (Serial::IsBefore(now, sentAt)) {
        return;
    }
    timeout.AddSample(Serial::Distance(sentAt, now));

    Progress& progress = progress_ ? *progress_ : progress_.emplace(Progress{sentAt, sequence, sequence});
    if (sentAt == progress.latestSentAt ? Serial::IsBefore(progress.latestSequence, sequence)
                                        : Serial::IsBefore(progress.latestSentAt, sentAt)) {
        progress.latestSentAt = sentAt;
        progress.latestSequence = sequence;
    }
    if (Serial::IsBefore(progress.highestSequence, sequence)) {
        progress.highestSequence = sequence;
    }
}

void KcpSender::MarkDelivered(Segment& segment)
{
    if (!std::exchange(segment.delivered, true)) {
        congestion_.OnDelivered(std::min(window, peerWindow_));
    }
}

// Only what was sent after the segment's last sending speaks against it. Otherwise one gap would
// have it sent again at every flush, before the first repeat could arrive.
bool KcpSender::IsOvertaken(const Segment& segment, uint32_t sequence) const
{
    if (fastResend <= 0 || !progress_ || Serial::IsBefore(progress_->latestSentAt, segment.sentAt)) {
        return false;
    }
    const bool sameFlush = progress_->latestSentAt == segment.sentAt;
    const uint32_t witness = sameFlush ? progress_->latestSequence : progress_->highestSequence;
    return Serial::Distance(sequence, witness) >= fastResend;
}

void KcpSender::Flush(DatagramWriter& writer, uint32_t now, int32_t interval)
{
    ProbeClosedWindow(writer, now);
    ResendLost(writer, now);

    size_t allowed = std::min({segments_.Count(), window, peerWindow_});
    if (congestionControl) {
        allowed = std::min(allowed, congestion_.Size());
    }
    const int32_t firstTimeout = timeout.Current(interval);
    for (; inFlight_ < allowed; ++inFlight_) {
        segments_[inFlight_].timeout = firstTimeout;
        Transmit(writer, inFlight_, now);
    }
}

// The peer says when its window opens, but says it only once, and that may be lost.
void KcpSender::ProbeClosedWindow(DatagramWriter& writer, uint32_t now)
{
    if (peerWindow_ > 0) {
        probe_.reset();
    } else if (!probe_) {
        probe_ = Probe{.since = now, .wait = FirstProbeWaitMs};
    } else if (HasElapsed(probe_->since, probe_->wait, now)) {
        probe_ = Probe{.since = now, .wait = std::min(2 * probe_->wait, LongestProbeWaitMs)};
        writer.Add(SegmentCommand::WindowAsk, 0, 0);
    }
}

void KcpSender::ResendLost(DatagramWriter& writer, uint32_t now)
{
    bool anyOvertaken = false;
    bool anyTimedOut = false;
    for (size_t index = 0; index < inFlight_; ++index) {
        Segment& segment = segments_[index];

        // The oldest keeps its timer even when it has arrived: only a segment whose `expected` has
        // passed it moves the window on, and the answer to a repeat is one.
        if (segment.delivered && index > 0) {
            continue;
        }
        if (!segment.delivered && IsOvertaken(segment, oldest_ + static_cast<uint32_t>(index))) {
            anyOvertaken = true;
        } else if (HasElapsed(segment.sentAt, segment.timeout, now)) {
            anyTimedOut = true;
            segment.timeout = timeout.BackedOff(segment.timeout);
        } else {
            continue;
        }
        Transmit(writer, index, now);
    }

    if (anyTimedOut) {
        congestion_.OnTimeout(inFlight_);
    } else if (anyOvertaken) {
        congestion_.OnOvertaken(inFlight_);
    }
}

void KcpSender::Transmit(DatagramWriter& writer, size_t index, uint32_t now)
{
    Segment& segment = segments_[index];
    segment.sentAt = now;
    writer.Add(SegmentCommand::Push, now, oldest_ + static_cast<uint32_t>(index), segment.fragmentsLeft,
               segment.data.Bytes());
}

}
