#pragma once

#include "net/kcp/protocol/KcpReceiver.h"
#include "net/kcp/protocol/KcpSender.h"

namespace Orvo {

// One end of a KCP conversation: reliable, ordered messages over datagrams that may be lost, repeated
// or reordered. It has no socket and no clock. Its owner feeds it datagrams and the time, in
// milliseconds, all on one thread, and it writes datagrams only inside Update and Flush.
class KcpConnection {
public:
    enum class InputResult { Accepted = 0, TooShort = -1, Truncated = -2, UnknownCommand = -3 };

    // The output must not call back into the connection. Both ends start at the same sequence number,
    // which the protocol fixes at 0; a test may start them close to the wrap-around.
    KcpConnection(uint32_t conversation, DatagramWriter::Output output, uint32_t firstSequence = 0);

    // The id written into outgoing segments. That of incoming ones is not looked at, because here each
    // direction has its own, by which the datagram has already been routed.
    [[nodiscard]] uint32_t Conversation() const { return conversation_; }

    // Favours latency: a lower minimum for the time-out, and a gentler back-off.
    void SetNoDelay(bool noDelay);
    void SetInterval(int32_t milliseconds);
    void SetFastResend(int32_t places) { sender_.fastResend = places; }
    void SetCongestionControl(bool enabled) { sender_.congestionControl = enabled; }
    void SetMinRto(int32_t milliseconds) { sender_.timeout.minimum = milliseconds; }
    void SetSendWindow(size_t segments) { sender_.window = segments; }
    void SetReceiveWindow(size_t segments);

    // Fails for a size with no room for data, and while segments cut to the old size are waiting.
    [[nodiscard]] bool SetMtu(size_t bytes);

    // Queues a message. Fails if it would take more than KcpReceiver::MaxFragments segments.
    [[nodiscard]] bool Send(std::span<const uint8_t> message);
    [[nodiscard]] size_t WaitingSegments() const { return sender_.Waiting(); }

    // The segments in front of a malformed one still count.
    InputResult Input(std::span<const uint8_t> datagram);

    [[nodiscard]] std::optional<size_t> PeekSize() { return receiver_.PeekSize(); }

    // Takes the next message and gives its size, unless there is none or it does not fit.
    std::optional<size_t> Receive(std::span<uint8_t> destination);

    // Tells the time, and flushes once in every interval.
    void Update(uint32_t now);

    // When Update next has something to do.
    [[nodiscard]] uint32_t NextUpdate(uint32_t now) const;

    // Writes whatever is due, as of the last Update. Before the first there is no time to go by, and
    // nothing is written.
    void Flush();

private:
    static constexpr size_t DefaultMtu = 1400;

    uint32_t conversation_;
    DatagramWriter::Output output_;
    std::vector<uint8_t> datagram_ = std::vector<uint8_t>(DefaultMtu);
    KcpSender sender_;
    KcpReceiver receiver_;

    int32_t interval_ = 100;
    uint32_t now_ = 0;
    std::optional<uint32_t> intervalStart_;
};

}
