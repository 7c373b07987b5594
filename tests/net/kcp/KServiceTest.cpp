/*
 * Tests KService by playing its peer by hand: a plain UDP socket sends it datagrams built byte by
 * byte, and what it answers is compared byte by byte. Most tests open a channel with Accept or
 * Connect, tell the service something, move the clock, and collect the answers with Heard. The
 * clock belongs to the test, so timeouts of many seconds are checked to the millisecond without
 * waiting. Failures and reads that the service reports are gathered in the watched record, which
 * Start sets anew for each service.
 */
#include "net/kcp/KService.h"

#include "net/ErrorCore.h"
#include "net/address/NetworkHelper.h"
#include "net/kcp/WireBytes.h"
#include "net/kcp/protocol/KcpConnection.h"
#include "net/support/NetFixture.h"
#include "support/Throws.h"

#include <sanitizer/allocator_interface.h>

namespace Orvo {

namespace {

using namespace ErrorCore;
using namespace WireBytes;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// The first byte of a datagram says what it is. The sender's conn follows, then the receiver's; in
// a MSG the KCP segment comes second, and its conv is the receiver's conn. The constants are
// single bytes because Join writes a value in the width of its type.
constexpr uint8_t Syn = 1;
constexpr uint8_t SynAck = 2;
constexpr uint8_t Fin = 3;
constexpr uint8_t Msg = 4;
constexpr uint8_t Reconnect = 5;
constexpr uint8_t ReconnectAck = 6;

// Shows up as 16909060 in the logged lines.
constexpr uint32_t PeerConn = 0x01020304;
constexpr uint32_t OwnConn = 77;
constexpr uint32_t FirstAccepted = 4'294'967'294;

// An Outer Echo of fewer than 128 bytes.
Bytes EchoOf(const std::string& text)
{
    // The length is written as one byte. From 128 on it would need a second.
    return Join(Echo::Opcode, uint8_t{0x0A}, static_cast<uint8_t>(text.size()), text);
}

// A service, with the test as its peer on a plain socket.
class KServiceTest : public NetFixture {
protected:
    KServiceTest()
    {
        socket->Bind(AnyPort);
        Start(ServiceType::Outer);
    }

    // May be called again within a test to go on with a fresh service. The pointer then follows
    // the new one, while the peer's socket stays the same.
    void Start(ServiceType type)
    {
        service = MakeRef<KService>(AnyPort, type);
        watched = &Watch(service);
        Pass();
    }

    void Tell(const Bytes& datagram) { socket->SendTo(datagram, service->LocalEndPoint()); }

    // Moves the clock, and gives all that the service has sent once it has caught up. Its answer to a
    // MSG for no channel marks that point; it takes two, as channels are updated after receiving.
    std::vector<Bytes> Heard(int64_t elapsedMs = 0)
    {
        // Work that is already waiting is done at the old time, before the clock moves.
        Pass();
        now += elapsedMs;
        // No channel may have this conn, or the answer that serves as the mark would not come.
        const uint32_t nobody = 0x7FFF0000;
        const Bytes mark = Join(Fin, nobody, nobody, ERR_KcpNotFoundChannel);
        std::vector<Bytes> heard;
        for (int round = 0; round < 2; ++round) {
            Tell(Join(Msg, nobody, nobody));
            EXPECT_TRUE(RunUntil([&] { return ReceiveUpTo(mark, heard); }));
        }
        return heard;
    }

    // Takes datagrams until the mark or until the socket is empty. In the second case it gives
    // false and keeps what it has in `heard`, so it can be called again after the next pass.
    bool ReceiveUpTo(const Bytes& mark, std::vector<Bytes>& heard)
    {
        Bytes buffer(KcpDatagram::MaxSize);
        IPEndPoint sender;
        while (const std::optional<size_t> size = socket->ReceiveFrom(buffer, sender)) {
            Bytes datagram = Join(std::span{buffer}.first(*size));
            if (datagram == mark) {
                return true;
            }
            heard.push_back(std::move(datagram));
        }
        return false;
    }

    // Each opens a channel, and gives the service's conn for it.
    uint32_t Accept()
    {
        Tell(Join(Syn, PeerConn, 0U));
        EXPECT_THAT(Heard(), SizeIs(1));
        // A new channel expects its first segment to be number 0. Connect does not reset this, so
        // a test that tells messages on a second connected channel has to do it.
        nextSequence = 0;
        // Throws, and so fails the test without ending the program, when nothing was accepted.
        return static_cast<uint32_t>(watched->accepts.at(watched->accepts.size() - 1).channelId);
    }

    // Returns with the SYN-ACK sent but not yet handled. The channel counts as connected only
    // after a further pass, such as one within Heard.
    uint32_t Connect()
    {
        Hub().CreateChannel(watched->id, OwnConn, socket->LocalEndPoint());
        EXPECT_THAT(Heard(), ElementsAre(Join(Syn, OwnConn, 0U)));
        Tell(Join(SynAck, PeerConn, OwnConn));
        return OwnConn;
    }

    // Sends one KCP message, in as many datagrams as it takes.
    void TellMessage(uint32_t conn, std::span<const uint8_t> message)
    {
        // With 24 bytes of segment header and 5 in front, a full datagram has 2029 bytes, below
        // the 2048 that the service takes.
        constexpr size_t Fragment = 2000;
        // Runs at least once, so an empty message is sent too, as one segment without data.
        do {
            const size_t size = std::min(message.size(), Fragment);
            // The number of fragments still to come, rounded up. A message of 10,000 bytes goes
            // out in five, marked 4, 3, 2, 1 and 0.
            const auto left = static_cast<uint8_t>((message.size() - size + Fragment - 1) / Fragment);
            const Segment push{
                .conv = conn, .frg = left, .sn = nextSequence++, .data = Join(message.first(size))};
            Tell(Join(Msg, PeerConn, push.Encode()));
            message = message.subspan(size);
        } while (!message.empty());
    }

    // The KCP messages in what the service sends next.
    std::vector<Bytes> HeardMessages()
    {
        // A fresh reader waits for segment 0, so this works only for the first messages of a
        // channel. Its conv of 0 does no harm, as Input does not compare it, and it is never
        // updated, so it writes no acknowledgements.
        KcpConnection reader{0, {}};
        for (const Bytes& datagram : Heard(10)) {
            largestDatagram = std::max(largestDatagram, datagram.size());
            // Skips the kind and the sender's conn to get to the segments.
            reader.Input(std::span{datagram}.subspan(5));
        }
        std::vector<Bytes> messages;
        while (const std::optional<size_t> size = reader.PeekSize()) {
            reader.Receive(messages.emplace_back(*size));
        }
        return messages;
    }

    std::vector<Failure> TakeFailures() { return std::exchange(watched->errors, {}); }

    Ref<UdpSocket> socket = MakeRef<UdpSocket>(AddressFamily::InterNetwork);
    Ref<KService> service;
    Watched* watched = nullptr;
    uint32_t nextSequence = 0;
    size_t largestDatagram = 0;
};

TEST_F(KServiceTest, RepeatsItsSynAndSendsWhatWaitedForTheAck)
{
    const Bytes syn = Join(Syn, OwnConn, 0U);
    Hub().CreateChannel(watched->id, OwnConn, socket->LocalEndPoint());
    watched->Send(OwnConn, "one");
    watched->Send(OwnConn, "two");
    // The SYN is repeated after 300 ms. At 299 only the first has been sent, and the next
    // millisecond brings the second.
    EXPECT_THAT(Heard(299), ElementsAre(syn));

    // The remote conn is 0 so far, which must not let a MSG pass for the handshake.
    Tell(Join(Msg, 0U, Segment{.conv = OwnConn, .data = EchoOf("early")}.Encode()));
    // One byte too long for a SYN-ACK, so it must not complete the handshake either.
    Tell(Join(SynAck, PeerConn, OwnConn, uint8_t{0}));
    EXPECT_THAT(Heard(1), ElementsAre(syn));

    Tell(Join(SynAck, PeerConn, OwnConn));
    const auto push = [](uint32_t sn, const std::string& text) {
        return Segment{.conv = PeerConn, .wnd = 256, .ts = 300, .sn = sn, .data = EchoOf(text)}.Encode();
    };
    // What waited goes out in order and in one datagram. The time of 300 is that of the ack, not
    // of the calls to Send.
    EXPECT_THAT(Heard(), ElementsAre(Join(Msg, OwnConn, push(0, "one"), push(1, "two"))));
    EXPECT_THAT(watched->reads, IsEmpty());
}

TEST_F(KServiceTest, AcceptsOnceAndSendsWhatWaitedForTheFirstMessage)
{
    const Bytes ack = Join(SynAck, FirstAccepted, PeerConn);
    Tell(Join(Syn, PeerConn, 0U));
    // A repeated SYN means that the ack was lost. It is answered again with the same conn, without
    // a second accept.
    Tell(Join(Syn, PeerConn, 0U));
    EXPECT_THAT(Heard(), ElementsAre(ack, ack));
    ASSERT_THAT(watched->accepts, SizeIs(1));
    EXPECT_EQ(watched->accepts[0].remote, socket->LocalEndPoint());

    watched->Send(FirstAccepted, "welcome");
    // Until the peer's first message comes in, the service does not know that its ack arrived, so
    // it holds back what it has to send.
    EXPECT_THAT(Heard(100), IsEmpty());
    TellMessage(FirstAccepted, EchoOf("hello"));
    EXPECT_THAT(HeardMessages(), ElementsAre(EchoOf("welcome")));
    EXPECT_THAT(watched->reads, ElementsAre(Read{FirstAccepted, 0, "hello"}));

    // An old SYN opens a second channel. Only that one times out.
    const uint32_t second = Accept();
    Heard(19'999);
    EXPECT_THAT(TakeFailures(), IsEmpty());
    // The channel has 20 seconds to get its first message. Its FIN goes out three times. Other
    // datagrams may come in between, as the peer never acknowledges "welcome" on the first
    // channel.
    EXPECT_THAT(Heard(1), testing::Contains(Join(Fin, second, PeerConn, ERR_KcpAcceptTimeout)).Times(3));
    EXPECT_THAT(TakeFailures(), ElementsAre(Failure{second, ERR_KcpAcceptTimeout}));
}

TEST_F(KServiceTest, ReportsTheAddressThatASynGivesAndDropsOneThatDoesNotParse)
{
    Tell(Join(Syn, PeerConn, 0U, std::string{"nowhere"}));
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(log->TakeErrors(), ElementsAre("kservice error: 1 16909060 0"));
    // The dropped SYN has not used up an id: the next one still gets FirstAccepted.
    EXPECT_FALSE(service->Get(FirstAccepted));

    Tell(Join(Syn, PeerConn, 0U, std::string{"10.0.0.5:7000"}));
    // The same peer now gives no address. That differs from what the channel knows, so it is
    // logged and not answered, which leaves just the ack for the SYN before.
    Tell(Join(Syn, PeerConn, 0U));
    EXPECT_THAT(Heard(), ElementsAre(Join(SynAck, FirstAccepted, PeerConn)));
    EXPECT_THAT(log->TakeErrors(), ElementsAre("kchannel syn address diff: 4294967294 10.0.0.5:7000 "));
    ASSERT_THAT(watched->accepts, SizeIs(1));
    EXPECT_EQ(watched->accepts[0].remote, NetworkHelper::ToIPEndPoint("10.0.0.5:7000"));
}

TEST_F(KServiceTest, KeepsItsTimersWhileItsClockWrapsAround)
{
    // Puts the service's 32-bit clock at 4294966991, 305 ms before it starts again at 0.
    now += (int64_t{1} << 32) - 305;
    const uint32_t accepted = Accept();
    Hub().CreateChannel(watched->id, OwnConn, socket->LocalEndPoint());
    EXPECT_THAT(Heard(), SizeIs(1));

    // The next SYN is due just before the wrap-around, and no pass runs until just after it.
    EXPECT_THAT(Heard(310), ElementsAre(Join(Syn, OwnConn, 0U)));
    EXPECT_THAT(TakeFailures(), IsEmpty());
    // 310 and 19,690 make the 20 seconds after which the accepted channel fails. The connecting
    // one is not given up until 300 ms later.
    Heard(19'690);
    EXPECT_THAT(TakeFailures(), ElementsAre(Failure{accepted, ERR_KcpAcceptTimeout}));
    Heard(300);
    EXPECT_THAT(TakeFailures(), ElementsAre(Failure{OwnConn, ERR_KcpConnectTimeout}));
    // The times are compared by their wrapped difference: 19995 less 4294966991 is 20300 in 32
    // bits.
    EXPECT_THAT(log->TakeErrors(),
                ElementsAre(StartsWith("kChannel connect timeout: 77 0 19995 4294966991 Connect")));
}

// Each datagram is wrong in one way: too short, too long, of an unknown kind, or with a conn that
// does not fit the channel. None may be answered, reported, or change either channel.
TEST_F(KServiceTest, IgnoresStrayDatagrams)
{
    const uint32_t accepted = Accept();
    const uint32_t connected = Connect();
    const Bytes push = Segment{.conv = connected, .data = EchoOf("stray")}.Encode();
    for (const Bytes& datagram : {
             Bytes{},
             Join(Syn, 5U),
             Join(SynAck, PeerConn + 1, connected),
             Join(SynAck, PeerConn + 1, accepted),
             Join(SynAck, PeerConn, 5U),
             Join(Fin, PeerConn + 1, connected, 0),
             Join(Fin, PeerConn, connected, Bytes(3)),
             Join(Msg, PeerConn + 1, push),
             Join(Msg, PeerConn, push, Bytes(2049 - 5 - push.size())),
             Join(Reconnect, PeerConn, connected),
             Join(uint8_t{7}, PeerConn, connected, 0),
             Join(uint8_t{8}, PeerConn, connected, 0),
         }) {
        Tell(datagram);
    }
    EXPECT_THAT(Heard(10), IsEmpty());
    EXPECT_THAT(watched->reads, IsEmpty());
    EXPECT_THAT(TakeFailures(), IsEmpty());
    EXPECT_EQ(service->GetChannelConn(connected), ChannelConn(connected, PeerConn));
    EXPECT_EQ(service->GetChannelConn(accepted), ChannelConn(accepted, PeerConn));
    // A SYN-ACK is no message, so it does not complete the handshake of an accepted channel.
    EXPECT_FALSE(service->Get(accepted)->IsConnected);

    // At exactly 2048 bytes the same push is read. The zeros after it form no valid segment but do
    // not spoil the one before them.
    Tell(Join(Msg, PeerConn, push, Bytes(2048 - 5 - push.size())));
    Heard();
    EXPECT_THAT(watched->reads, SizeIs(1));
}

TEST_F(KServiceTest, SaysGoodbyeUnlessThePeerDid)
{
    uint32_t conn = Accept();
    Tell(Join(Fin, PeerConn, conn, 123));
    // The second FIN finds no channel and is passed over in silence, unlike a MSG, which gets a
    // FIN in return.
    Tell(Join(Fin, PeerConn, conn, 123));
    EXPECT_THAT(Heard(), IsEmpty());
    // The failure does not carry the peer's own code of 123.
    EXPECT_THAT(TakeFailures(), ElementsAre(Failure{conn, ERR_PeerDisconnect}));
    EXPECT_THAT([&] { static_cast<void>(service->GetChannelConn(conn)); },
                ThrowsText("GetChannelConn conn not found KChannel! 4294967294"));

    TellMessage(conn, EchoOf("late"));
    EXPECT_THAT(Heard(), ElementsAre(Join(Fin, conn, PeerConn, ERR_KcpNotFoundChannel)));

    conn = Accept();
    Hub().RemoveChannel(watched->id, conn, ERR_Cancel);
    EXPECT_EQ(Heard(), std::vector(3, Join(Fin, conn, PeerConn, ERR_Cancel)));

    conn = Accept();
    Hub().RemoveService(watched->id);
    std::vector<Bytes> heard;
    // Heard cannot be used here, as a removed service no longer answers with the mark. The empty
    // mark matches no FIN, so the wait ends by the count.
    ASSERT_TRUE(RunUntil([&] { return ReceiveUpTo({}, heard) || heard.size() >= 3; }));
    EXPECT_EQ(heard, std::vector(3, Join(Fin, conn, PeerConn, 0)));
    EXPECT_TRUE(service->IsDispose());
    EXPECT_THAT(service->KcpPtrChannels, IsEmpty());
    EXPECT_THAT(TakeFailures(), IsEmpty());
}

TEST_F(KServiceTest, FollowsAPeerToANewAddress)
{
    const uint32_t conn = Connect();
    Heard();
    // The old socket is kept open, so its port stays taken until the peer moves back to it.
    const Ref<UdpSocket> first = std::exchange(socket, MakeRef<UdpSocket>(AddressFamily::InterNetwork));
    Tell(Join(Reconnect, PeerConn, conn + 1, 9U));
    Tell(Join(Reconnect, PeerConn + 1, conn, 9U));
    Tell(Join(Reconnect, PeerConn, conn, 9U));
    // Only the third attempt names both conns rightly. Its answer goes to the address it came from
    // and repeats the 9.
    EXPECT_THAT(Heard(), ElementsAre(Join(ReconnectAck, conn, PeerConn, 9U)));
    EXPECT_THAT(log->Take(LogCapture::Level::Warning),
                ElementsAre("kchannel reconnect not found channel: 78 16909060 ",
                            "kchannel reconnect remoteconn error: 77 16909061  16909060"));

    socket = first;
    Hub().ChangeAddress(watched->id, conn, socket->LocalEndPoint());
    watched->Send(conn, "back");
    EXPECT_THAT(HeardMessages(), ElementsAre(EchoOf("back")));
}

TEST_F(KServiceTest, SplitsOnlyWhatIsLongerThan10000Bytes)
{
    // The overhead is what comes before the text: 5 bytes for Outer, and 8 more for the actor id
    // of Inner. The first message thus has exactly 10,000 bytes and the second one more. The
    // smaller mtu must come first, as largestDatagram only grows.
    for (const auto& [type, overhead, mtu] :
         {std::tuple{ServiceType::Outer, 5, 470}, {ServiceType::Inner, 13, 1400}}) {
        Start(type);
        const uint32_t conn = Connect();
        Tell(Join(Msg, PeerConn, Segment{.conv = conn, .cmd = WindowTell}.Encode()));
        Heard();
        watched->Send(conn, Pattern(10'000 - overhead, 0));
        watched->Send(conn, Pattern(10'001 - overhead, 0));
        // The longer message is announced by a header of a zero and its full length, followed by
        // pieces of 10,000 and 1 bytes.
        EXPECT_THAT(HeardMessages(), ElementsAre(SizeIs(10'000), Join(0, 10'001), SizeIs(10'000), SizeIs(1)));
        EXPECT_EQ(largestDatagram, mtu + 5U);

        Hub().RemoveChannel(watched->id, conn, 0);
        // Takes the FINs off the socket, which would otherwise turn up in the next round's
        // Connect.
        Heard();
    }
}

TEST_F(KServiceTest, FailsAChannelThatSendsNonsense)
{
    using enum ServiceType;
    const struct {
        const char* name;
        ServiceType type;
        std::vector<Bytes> messages;
        int32_t error;
        const char* logged;
    } cases[] = {
        {"empty", Outer, {{}}, 10052, nullptr},
        {"half an opcode", Outer, {EchoOf("a"), {0x11}}, ERR_PacketParserError, ""},
        {"half a header", Inner, {Join(0L, EchoOf("a")), Join(0L, uint8_t{0x11})}, ERR_PacketParserError, ""},
        {"unknown opcode", Outer, {Join(uint16_t{9})}, ERR_PacketParserError, ""},
        {"split too small", Outer, {Join(0, 10'000)}, ERR_KcpSplitCountError, "kchannel read error3: 10000"},
        {"split negative", Inner, {Join(0, -1)}, ERR_KcpSplitCountError, "kchannel read error3: -1"},
        {"piece too long",
         Outer,
         {Join(0, 10'001), Bytes(10'000), Bytes(2)},
         ERR_KcpSplitError,
         "read error2"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Start(test.type);
        const uint32_t conn = Accept();
        for (const Bytes& message : test.messages) {
            TellMessage(conn, message);
        }
        EXPECT_THAT(Heard(), testing::Contains(Join(Fin, conn, PeerConn, test.error)).Times(3));
        EXPECT_THAT(TakeFailures(), ElementsAre(Failure{conn, test.error}));
        if (test.logged) {
            EXPECT_THAT(log->TakeErrors(), ElementsAre(HasSubstr(test.logged)));
        }
    }
}

#if __has_feature(address_sanitizer)
// A header can announce 2147483647 bytes at no cost to the peer. Memory may only grow with what
// has really arrived, here 10,000 bytes. The split is merely unfinished, so the channel does not
// fail.
TEST_F(KServiceTest, ASplitHeaderAloneTakesNoMemory)
{
    const uint32_t conn = Accept();
    const size_t before = __sanitizer_get_current_allocated_bytes();
    TellMessage(conn, Join(0, INT32_MAX));
    TellMessage(conn, Bytes(10'000));
    Heard();
    EXPECT_LT(__sanitizer_get_current_allocated_bytes(), before + 1'000'000);
    EXPECT_THAT(TakeFailures(), IsEmpty());
}
#endif

TEST_F(KServiceTest, FailsAChannelWhoseBacklogGrowsTooLarge)
{
    const uint32_t conn = Connect();
    Heard();
    const Ref<KChannel> channel = service->Get(conn);
    const auto empty = MakeRef<MemoryStream>(Packet::MessageIndex);
    // Sends one more than the limit without a pass. The size is checked before a message is added,
    // so the last of these still finds the backlog at 1048576, and only the send after the loop
    // finds it too large.
    for (int32_t i = 0; i <= Kcp::OuterMaxWaitSize; ++i) {
        channel->Send(0, empty);
    }
    EXPECT_FALSE(channel->IsDisposed());
    channel->Send(0, empty);
    Pass();
    EXPECT_THAT(TakeFailures(), ElementsAre(Failure{conn, ERR_KcpWaitSendSizeTooLarge}));
    EXPECT_THAT(log->TakeErrors(), ElementsAre("kcp wait snd too large: 1048577: 77 16909060"));
}

TEST_F(KServiceTest, LeavesNothingBehindWhenItCannotStart)
{
    const IPEndPoint taken = service->LocalEndPoint();
    // The port is held by the running service, so the constructor throws.
    EXPECT_THAT([&] { KService(taken, ServiceType::Outer); }, ThrowsText("bind error: " + taken.ToString()));

    // The socket is of the other family, so the first SYN fails.
    Hub().CreateChannel(watched->id, OwnConn, NetworkHelper::ToIPEndPoint("::1", 9));
    // 0 is no valid conn. The request is logged and otherwise ignored, with no failure reported.
    Hub().CreateChannel(watched->id, 0, socket->LocalEndPoint());
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(TakeFailures(), ElementsAre(Failure{OwnConn, ERR_SocketCantSend}));
    EXPECT_FALSE(service->Get(OwnConn));
    EXPECT_THAT(log->TakeErrors(),
                ElementsAre(HasSubstr("send_to"), StartsWith("Disconnect error 77 0 100209"),
                            "kservice get error: 0"));
}

}

}
