/*
 * Tests the KCP protocol without sockets or real time. KcpProtocolTest plays the peer of a single
 * connection: it feeds it segments, calls Update with a chosen time, and looks at the datagrams
 * written in that update, so that timers and windows can be checked to the step. A second test
 * lets two connections talk through links that lose data, until neither has anything left to be
 * acknowledged. The last one checks the handle-based Kcp functions on top.
 */
#include "net/kcp/Kcp.h"
#include "net/kcp/LossyLink.h"
#include "net/kcp/WireBytes.h"
#include "net/kcp/protocol/KcpConnection.h"
#include "support/Throws.h"

#include <numeric>

namespace Orvo {

namespace {

using namespace WireBytes;
using testing::ElementsAre;
using testing::IsEmpty;
using Sequences = std::vector<uint32_t>;

// PeekSize gives nothing until a message is complete, so fragments of an unfinished one stay
// inside.
std::vector<Bytes> ReceiveAll(KcpConnection& connection)
{
    std::vector<Bytes> messages;
    while (const std::optional<size_t> size = connection.PeekSize()) {
        EXPECT_EQ(connection.Receive(messages.emplace_back(*size)), size);
    }
    return messages;
}

// One connection, with the test as its peer.
class KcpProtocolTest : public testing::Test {
protected:
    static constexpr uint32_t Conv = 0xC0FFEE01;

    // Without congestion control only the two windows limit what is sent. The test about
    // congestion turns it on again.
    KcpProtocolTest()
    {
        kcp.SetNoDelay(true);
        kcp.SetInterval(10);
        kcp.SetCongestionControl(false);
    }

    // Hands over what was written and empties the list, so each call shows a single update.
    std::vector<Bytes> DatagramsAt(uint32_t time)
    {
        kcp.Update(time);
        return std::exchange(written, {});
    }

    // The numbers of the segments of one kind that an update writes.
    Sequences SentAt(uint32_t time, uint8_t command = Push)
    {
        Sequences sequences;
        for (const Bytes& datagram : DatagramsAt(time)) {
            // One datagram may hold several segments back to back, each a header followed by as
            // much data as it states.
            for (std::span rest{datagram}; !rest.empty();) {
                const SegmentHeader header = SegmentHeader::Read(rest);
                if (header.command == SegmentCommand{command}) {
                    sequences.push_back(header.sequence);
                }
                rest = rest.subspan(SegmentHeader::Size + header.length);
            }
        }
        return sequences;
    }

    // The times in a range at which a segment of one kind is written.
    std::vector<uint32_t> TimesOf(uint8_t command, uint32_t from, uint32_t to)
    {
        std::vector<uint32_t> times;
        for (uint32_t time = from; time <= to; time += 10) {
            if (!SentAt(time, command).empty()) {
                times.push_back(time);
            }
        }
        return times;
    }

    void Feed(const Segment& segment)
    {
        EXPECT_EQ(kcp.Input(segment.Encode()), KcpConnection::InputResult::Accepted);
    }

    // Messages of one byte take one segment each, so segment numbers simply count the messages.
    void SendMessages(int count)
    {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(kcp.Send(Bytes{1}));
        }
    }

    // Must stand before the connection, whose output function writes to it.
    std::vector<Bytes> written;
    KcpConnection kcp{Conv, [this](std::span<const uint8_t> bytes) { written.push_back(Join(bytes)); }};
};

TEST_F(KcpProtocolTest, WritesAcknowledgementsAndFragmentsToTheByte)
{
    // A header of 24 bytes leaves 29 for data. The acknowledgement and the 5-byte message fill the
    // first datagram to the byte, 24 + 24 + 5 = 53, and the 30 bytes are split into 29 and 1.
    ASSERT_TRUE(kcp.SetMtu(53));
    Feed({.conv = 7, .ts = 0x11223344, .sn = 0, .data = {9}});
    ASSERT_TRUE(kcp.Send(Bytes{1, 2, 3, 4, 5}));
    ASSERT_TRUE(kcp.Send(Bytes(30, 6)));

    const auto ours = [](Segment segment) {
        segment.conv = Conv;
        // One of the 128 places is taken by the message that has not been read yet.
        segment.wnd = 127;
        segment.una = 1;
        return segment.Encode();
    };
    EXPECT_THAT(DatagramsAt(1000), ElementsAre(Join(ours({.cmd = Ack, .ts = 0x11223344}),
                                                    ours({.ts = 1000, .data = {1, 2, 3, 4, 5}})),
                                               ours({.frg = 1, .ts = 1000, .sn = 1, .data = Bytes(29, 6)}),
                                               ours({.ts = 1000, .sn = 2, .data = {6}})));

    // A refused mtu leaves the old one in force, so 128 fragments of 29 bytes are still the most
    // that a message may have.
    EXPECT_FALSE(kcp.SetMtu(30));
    EXPECT_TRUE(kcp.Send(Bytes(size_t{29} * 128)));
    EXPECT_FALSE(kcp.Send(Bytes(size_t{29} * 128 + 1)));
}

TEST_F(KcpProtocolTest, TimesOutByTheMeasuredRoundTripAndBacksOff)
{
    SendMessages(1);
    // The first timeout is 200 ms, and without delay each further one is half as long again: 200,
    // 300, 450.
    EXPECT_THAT(TimesOf(Push, 0, 1000), ElementsAre(0, 200, 500, 950));

    // A round trip of 50 with a deviation of 25.
    Feed({.cmd = Ack, .ts = 950, .sn = 0, .una = 1});
    EXPECT_EQ(kcp.WaitingSegments(), 0U);
    kcp.SetNoDelay(false);
    SendMessages(1);
    // With delay the waits double: 150, 300, 600.
    EXPECT_THAT(TimesOf(Push, 2000, 3100), ElementsAre(2000, 2150, 2450, 3050));

    // Confirms the segment through `una` alone, which measures no round trip, so the next timeout
    // changes through the new minimum only.
    Feed({.cmd = WindowTell, .una = 2});
    kcp.SetMinRto(500);
    SendMessages(1);
    EXPECT_THAT(TimesOf(Push, 4000, 4600), ElementsAre(4000, 4500));
}

TEST_F(KcpProtocolTest, ResendsAnOvertakenSegmentOnceForEachLoss)
{
    kcp.SetFastResend(2);
    // Keeps ordinary timeouts out of the way, so that a repeat can only come from being overtaken.
    kcp.SetMinRto(1000);
    SendMessages(4);
    EXPECT_THAT(SentAt(0), ElementsAre(0, 1, 2, 3));

    Feed({.cmd = Ack, .sn = 1});
    EXPECT_THAT(SentAt(10), IsEmpty());
    // What counts is how far the acknowledged number lies ahead. Number 1 is one ahead of segment
    // 0, which is not enough; number 2 reaches the 2 that was set.
    Feed({.cmd = Ack, .sn = 2});
    EXPECT_THAT(SentAt(20), ElementsAre(0));

    // That one was sent before the repeat, so it says nothing about it.
    Feed({.cmd = Ack, .sn = 3});
    SendMessages(1);
    EXPECT_THAT(SentAt(30), ElementsAre(4));
    Feed({.cmd = Ack, .ts = 30, .sn = 4});
    EXPECT_THAT(SentAt(40), ElementsAre(0));
}

TEST_F(KcpProtocolTest, CongestionWindowDoublesHalvesAndCollapses)
{
    kcp.SetCongestionControl(true);
    kcp.SetFastResend(2);
    kcp.SetMinRto(100);
    SendMessages(100);

    uint32_t time = 0;
    uint32_t acknowledged = 0;
    const auto roundTrip = [&] {
        const size_t sent = SentAt(time += 10).size();
        // Confirms everything sent so far at once. `acknowledged` thus is also the number of the
        // next segment to be sent.
        Feed({.cmd = WindowTell, .una = acknowledged += sent});
        return sent;
    };
    EXPECT_THAT((std::array{roundTrip(), roundTrip(), roundTrip()}), ElementsAre(1, 2, 4));

    EXPECT_EQ(SentAt(time += 10).size(), 8U);
    // Of the segments 7 to 14, only 9 is acknowledged. That is two ahead of 7 but only one ahead
    // of 8, so 7 alone is repeated.
    Feed({.cmd = Ack, .ts = time, .sn = acknowledged + 2, .una = acknowledged});
    EXPECT_THAT(SentAt(time += 10), ElementsAre(acknowledged));
    Feed({.cmd = WindowTell, .una = acknowledged += 8});
    // The loss halves the window of 8 to 4. From there it grows by one with each round trip
    // instead of doubling, to 5, 6 and 7.
    EXPECT_THAT((std::array{roundTrip(), roundTrip()}), ElementsAre(5, 6));

    EXPECT_EQ(SentAt(time += 10).size(), 7U);
    // No answer for 100 ms is a timeout, and all seven are repeated.
    EXPECT_EQ(SentAt(time += 100).size(), 7U);
    Feed({.cmd = WindowTell, .una = acknowledged + 1});
    // The timeout has shrunk the window so far that the six segments still under way fill it, and
    // nothing new may go out.
    EXPECT_THAT(SentAt(time += 10), IsEmpty());
}

TEST_F(KcpProtocolTest, KeepsToBothWindowsAndProbesAClosedOne)
{
    kcp.SetSendWindow(3);
    SendMessages(10);
    EXPECT_THAT(SentAt(0), ElementsAre(0, 1, 2));
    Feed({.cmd = WindowTell, .wnd = 1, .una = 3});
    EXPECT_THAT(SentAt(10), ElementsAre(3));

    // Neither a straggler nor a claim to what was never sent opens the window.
    Feed({.cmd = WindowTell, .wnd = 0, .una = 4});
    // Its `una` of 3 is behind the 4 already seen, so its window is out of date.
    Feed({.cmd = WindowTell, .wnd = 100, .una = 3});
    // Segments 4 and 5 have not been sent, so the whole claim is ignored and six of the ten remain
    // waiting.
    Feed({.cmd = Ack, .wnd = 100, .sn = 5, .una = 6});
    EXPECT_THAT(SentAt(20), IsEmpty());
    EXPECT_EQ(kcp.WaitingSegments(), 6U);
    // The closed window is noticed at 20. The questions follow after 1000, 2000 and 4000 ms.
    EXPECT_THAT(TimesOf(WindowAsk, 30, 8000), ElementsAre(1020, 3020, 7020));

    Feed({.cmd = WindowTell, .wnd = 2, .una = 4});
    EXPECT_THAT(SentAt(8010), ElementsAre(4, 5));
    EXPECT_THAT(TimesOf(WindowAsk, 8020, 20'000), IsEmpty());
}

TEST_F(KcpProtocolTest, HoldsNoMoreThanItsWindowAndTellsWhenItOpens)
{
    Sequences window(128);
    std::iota(window.begin(), window.end(), 0);
    for (uint32_t sn = 0; sn < 130; ++sn) {
        Feed({.sn = sn, .data = {1, 2}});
    }
    // Segments 128 and 129 find no room and get no acknowledgement, which makes a peer send them
    // again later.
    EXPECT_EQ(SentAt(0, Ack), window);

    Feed({.cmd = WindowAsk});
    EXPECT_THAT(DatagramsAt(10),
                ElementsAre(Segment{.conv = Conv, .cmd = WindowTell, .wnd = 0, .una = 128}.Encode()));

    Bytes tooSmall(1);
    // A buffer that is too small gets nothing and the message stays, as the full count of 128
    // below shows.
    EXPECT_EQ(kcp.Receive(tooSmall), std::nullopt);
    EXPECT_EQ(ReceiveAll(kcp).size(), 128U);
    // The connection reports the reopened window unasked. A peer that was told 0 would otherwise
    // learn of it only through its next question.
    EXPECT_THAT(DatagramsAt(20), ElementsAre(Segment{.conv = Conv, .cmd = WindowTell, .una = 128}.Encode()));
}

TEST_F(KcpProtocolTest, RejectsMalformedInputButKeepsWhatCameBeforeIt)
{
    using enum KcpConnection::InputResult;
    // The header states two bytes of data, but only one is left.
    Bytes cutShort = Segment{.sn = 1, .data = {7, 7}}.Encode();
    cutShort.pop_back();

    EXPECT_EQ(kcp.Input(Bytes(23)), TooShort);
    EXPECT_EQ(kcp.Input(Segment{.cmd = 85, .data = {6}}.Encode()), UnknownCommand);
    EXPECT_EQ(kcp.Input(Join(Segment{.data = {5}}.Encode(), cutShort)), Truncated);
    EXPECT_THAT(ReceiveAll(kcp), ElementsAre(Bytes{5}));
}

TEST_F(KcpProtocolTest, FlushesOnceInEachIntervalWhateverTheClockDoes)
{
    // Five milliseconds before the clock starts again at 0.
    const uint32_t start = UINT32_MAX - 4;
    EXPECT_EQ(kcp.NextUpdate(start), start);
    kcp.Update(start);
    SendMessages(1);
    // One interval after the first update, start + 10, is 5 once the clock has wrapped.
    EXPECT_EQ(kcp.NextUpdate(start + 1), 5U);
    EXPECT_THAT(SentAt(4), IsEmpty());
    EXPECT_THAT(SentAt(8), ElementsAre(0));
    // The times stay on their grid: the update at 8 was late, yet the next is due at 15 and not at
    // 18.
    EXPECT_EQ(kcp.NextUpdate(8), 15U);

    // A clock that jumps back by an hour causes a flush at once. Keeping to the old plan would
    // silence the connection for that hour.
    EXPECT_THAT(SentAt(start - 3'600'000), ElementsAre(0));
}

// One of two connections that talk through bad links.
struct End {
    LossyLink outgoing;
    KcpConnection kcp;
    std::vector<Bytes> sent;
    std::vector<Bytes> received;

    // The output function holds `this`, so an End must not be copied or moved. The seed also
    // serves as conv, which differs between the two ends and is not compared on input.
    End(uint32_t seed, uint32_t firstSequence)
        : outgoing(seed),
          kcp(seed, [this](std::span<const uint8_t> bytes) { outgoing.Send(bytes); }, firstSequence)
    {
    }

    // Datagrams due on the link are delivered straight to the peer. While `reads` is false,
    // received messages pile up until the window closes.
    void Step(uint32_t time, uint32_t elapsed, End& peer, bool reads)
    {
        kcp.Update(time);
        outgoing.Advance(elapsed, [&](std::span<const uint8_t> bytes) { peer.kcp.Input(bytes); });
        if (reads) {
            std::ranges::move(ReceiveAll(kcp), std::back_inserter(received));
        }
    }
};

TEST(KcpOverABadLink, DeliversEverythingOnceAndInOrder)
{
    const struct {
        const char* name;
        size_t mtu;
        size_t window;
        bool congestionControl;
        uint32_t firstTime;
        uint32_t firstSequence;
        uint32_t readsAfterMs;
    } cases[] = {
        {"outer", 470, 256, false, 0, 0, 0},
        {"inner", 1400, 1024, false, 0, 0, 0},
        {"congestion control", 1400, 32, true, 0, 0, 0},
        {"clock and sequence wrap around", 470, 256, false, UINT32_MAX - 700, UINT32_MAX - 700, 0},
        {"both change their sign", 470, 256, false, INT32_MAX - 700, INT32_MAX - 700, 0},
        {"the windows close", 470, 256, false, UINT32_MAX - 5000, 0, 10'000},
    };
    constexpr size_t Messages = 400;
    constexpr uint32_t StepMs = 5;
    constexpr uint32_t LimitMs = 3'600'000;

    uint32_t seed = 0;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        End a{++seed, test.firstSequence};
        End b{++seed, test.firstSequence};
        // Fixed seeds make each run repeat exactly the same losses and sizes.
        std::mt19937 random{seed};
        for (End* end : {&a, &b}) {
            end->kcp.SetNoDelay(true);
            end->kcp.SetInterval(10);
            end->kcp.SetFastResend(2);
            end->kcp.SetCongestionControl(test.congestionControl);
            end->kcp.SetSendWindow(test.window);
            end->kcp.SetReceiveWindow(test.window);
            ASSERT_TRUE(end->kcp.SetMtu(test.mtu));
            for (size_t i = 0; i < Messages; ++i) {
                // Alternates messages of up to 10,000 bytes, which need several fragments, with
                // ones of at most 19, including empty ones.
                const size_t size = random() % (i % 2 == 0 ? 10'001 : 20);
                ASSERT_TRUE(end->kcp.Send(end->sent.emplace_back(Join(Pattern(size, random())))));
            }
        }

        // A segment waits until it is acknowledged, so the loop ends when both sides have got
        // everything. The limit is an hour of simulated time.
        for (uint32_t elapsed = 0; a.kcp.WaitingSegments() + b.kcp.WaitingSegments() > 0; elapsed += StepMs) {
            ASSERT_LT(elapsed, LimitMs);
            a.Step(test.firstTime + elapsed, StepMs, b, elapsed >= test.readsAfterMs);
            b.Step(test.firstTime + elapsed, StepMs, a, elapsed >= test.readsAfterMs);
        }
        EXPECT_TRUE(a.received == b.sent);
        EXPECT_TRUE(b.received == a.sent);
    }
}

TEST(KcpAdapter, ChecksHandlesAndRanges)
{
    Kcp::Handle kcp = Kcp::KcpCreate(5, 0);
    Bytes buffer = Join(uint16_t{0}, Segment{.conv = 6, .data = {1, 2, 3}}.Encode());
    // The buffer has 2 + 24 + 3 = 29 bytes, and 27 from offset 3 would end at 30.
    EXPECT_THAT([&] { Kcp::KcpInput(kcp, buffer, 3, 27); }, ThrowsText("kcp error, KcpInput 29 3 27"));
    EXPECT_THAT([&] { Kcp::KcpSend(kcp, buffer, -1, 2); }, ThrowsText("kcp error, KcpSend 29 -1 2"));
    // 1 + 2147483647 does not fit an int, so the range check must not be fooled by a sum that
    // wraps.
    EXPECT_THAT([&] { Kcp::KcpRecv(kcp, buffer, 1, INT32_MAX); },
                ThrowsText("kcp error, KcpRecv error: 1 2147483647"));

    EXPECT_EQ(Kcp::KcpInput(kcp, buffer, 2, 27), 0);
    EXPECT_EQ(Kcp::KcpRecv(kcp, buffer, 1, 3), 3);
    // The data lands at offset 1, and the byte before it is untouched.
    EXPECT_THAT(Join(std::span{buffer}.first(4)), ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(Kcp::KcpPeeksize(kcp), -1);
    // The segment carried 6 and was accepted, but the connection keeps its own conv.
    EXPECT_EQ(Kcp::KcpGetconv(kcp), 5U);

    // Releasing also clears the caller's handle, so later use throws instead of reaching freed
    // memory.
    Kcp::KcpRelease(kcp);
    EXPECT_THAT([&] { Kcp::KcpFlush(kcp); }, ThrowsText("kcp error, kcp point is zero"));
}

}

}
