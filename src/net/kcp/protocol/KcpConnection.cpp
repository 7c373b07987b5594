/*
 * Joins the sending and receiving halves of one KCP connection and decides when they may write.
 * Send cuts messages into fragments for the sender, Input hands each incoming segment to the
 * halves that it concerns, and Receive takes whole messages from the receiver. Nothing is written
 * until Update has run once; from then on it flushes at most once per interval, while Flush can be
 * called in between. Times are 32-bit milliseconds that may wrap, so they are compared by unsigned
 * difference.
 */
#include "net/kcp/protocol/KcpConnection.h"

namespace Orvo {

namespace {

constexpr int32_t NoDelayMinRtoMs = 30;
constexpr int32_t ShortestIntervalMs = 10;
constexpr int32_t LongestIntervalMs = 5000;
// The header's window field has to be able to carry the advertised window.
constexpr size_t LargestWindow = std::numeric_limits<decltype(SegmentHeader::window)>::max();
constexpr size_t LargestMtu = 65'535;

}

KcpConnection::KcpConnection(uint32_t conversation, DatagramWriter::Output output, uint32_t firstSequence)
    : conversation_(conversation),
      output_(std::move(output)),
      sender_(firstSequence),
      receiver_(firstSequence)
{
}

void KcpConnection::SetNoDelay(bool noDelay)
{
    sender_.timeout.gentleBackOff = noDelay;
    sender_.timeout.minimum = noDelay ? NoDelayMinRtoMs : RetransmitTimeout{}.minimum;
}

// The lower bound also keeps interval_ above zero, which Update needs because it divides by it.
void KcpConnection::SetInterval(int32_t milliseconds)
{
    interval_ = std::clamp(milliseconds, ShortestIntervalMs, LongestIntervalMs);
}

// The window is never smaller than the largest number of fragments in a message, so that all the
// parts of one have room.
void KcpConnection::SetReceiveWindow(size_t segments)
{
    receiver_.window = std::clamp(segments, KcpReceiver::MaxFragments, LargestWindow);
}

// The MTU must leave room for at least one byte of data, since Send divides by that room. It
// cannot change while segments wait, because they were cut for the old size and might not fit a
// smaller buffer.
bool KcpConnection::SetMtu(size_t bytes)
{
    if (bytes <= SegmentHeader::Size || bytes > LargestMtu || sender_.Waiting() > 0) {
        return false;
    }
    datagram_.resize(bytes);
    return true;
}

// With room for 100 bytes per segment, a message of 250 becomes parts of 100, 100 and 50, numbered
// 2, 1 and 0 by how many follow. An empty message still takes one segment. A message with too many
// parts is refused before any is queued.
bool KcpConnection::Send(std::span<const uint8_t> message)
{
    const size_t capacity = datagram_.size() - SegmentHeader::Size;
    size_t fragments = std::max<size_t>((message.size() + capacity - 1) / capacity, 1);
    if (fragments > KcpReceiver::MaxFragments) {
        return false;
    }
    while (fragments-- > 0) {
        const size_t size = std::min(message.size(), capacity);
        sender_.Enqueue(message.first(size), static_cast<uint8_t>(fragments));
        message = message.subspan(size);
    }
    return true;
}

// Handles the segments of a datagram in turn. Those before a malformed one have already taken
// effect when the error is returned. Leftover bytes too few for a header are ignored.
KcpConnection::InputResult KcpConnection::Input(std::span<const uint8_t> datagram)
{
    if (datagram.size() < SegmentHeader::Size) {
        return InputResult::TooShort;
    }
    while (datagram.size() >= SegmentHeader::Size) {
        const SegmentHeader header = SegmentHeader::Read(datagram);
        datagram = datagram.subspan(SegmentHeader::Size);
        if (header.length > datagram.size()) {
            return InputResult::Truncated;
        }
        switch (header.command) {
        case SegmentCommand::Push:
            receiver_.OnPush(header, datagram.first(header.length));
            break;
        case SegmentCommand::WindowAsk:
            receiver_.OnWindowAsk();
            break;
        case SegmentCommand::Ack:
        case SegmentCommand::WindowTell:
            break;
        default:
            return InputResult::UnknownCommand;
        }
        // Segments of every known command reach the sender, since each header also carries the
        // peer's window and the next sequence that it expects.
        sender_.OnSegment(header, now_);
        datagram = datagram.subspan(header.length);
    }
    return InputResult::Accepted;
}

std::optional<size_t> KcpConnection::Receive(std::span<uint8_t> destination)
{
    const std::optional<size_t> size = receiver_.PeekSize();
    if (!size || *size > destination.size()) {
        return std::nullopt;
    }
    receiver_.Read(destination);
    return size;
}

// Notes the time even when no flush is due, because Input and Flush use it. The interval start
// moves in whole steps: with an interval of 100 and a start of 1000, an update at 1250 sets it to
// 1200, and the next is due at 1300.
void KcpConnection::Update(uint32_t now)
{
    now_ = now;
    if (NextUpdate(now) != now) {
        return;
    }
    // An update that is late does not shift the ones after it.
    intervalStart_ = intervalStart_ ? now - (now - *intervalStart_) % interval_ : now;
    Flush();
}

// With a start of 1000 and an interval of 100, a `now` of 1040 gives 1100. A `now` of 990 wraps to
// a difference of 4294967286, far outside the interval, so the update is due at once.
uint32_t KcpConnection::NextUpdate(uint32_t now) const
{
    // A clock that was set back leaves the interval too, so nothing waits for it to catch up.
    const bool withinInterval = intervalStart_ && std::cmp_less(now - *intervalStart_, interval_);
    return withinInterval ? *intervalStart_ + interval_ : now;
}

void KcpConnection::Flush()
{
    // Before the first Update there is no valid time to stamp on segments.
    if (!intervalStart_) {
        return;
    }
    DatagramWriter writer{datagram_,
                          output_,
                          {
                              .conversation = conversation_,
                              .window = static_cast<uint16_t>(receiver_.FreeWindow()),
                              .expected = receiver_.Expected(),
                          }};
    // The receiver writes first, and the sender's segments then fill the rest of the same
    // datagram. Finish must come last, since the writer sends a partly filled datagram only when
    // told to or when the next segment does not fit.
    receiver_.Flush(writer);
    sender_.Flush(writer, now_, interval_);
    writer.Finish();
}

}
