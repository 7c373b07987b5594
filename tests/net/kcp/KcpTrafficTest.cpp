/*
 * Puts the KCP service through whole conversations over real loopback sockets, once for each
 * service type. A test sends one message per entry of Sizes, the other side echoes them, and the
 * reads that the callbacks recorded are compared with the list they should form. The other side is
 * a separate peer process, a service behind a relay that loses and reorders datagrams, or a
 * service with a thousand channels. Virtual time moves only where a test raises now, and the relay
 * test starts no network thread, so it plays both threads itself.
 */
#include "core/toolbox/process/Process.h"
#include "net/ErrorCore.h"
#include "net/kcp/KService.h"
#include "net/kcp/LossyLink.h"
#include "net/kcp/WireBytes.h"
#include "net/support/Descriptors.h"
#include "net/support/NetFixture.h"

#include <istream>

namespace Orvo {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using WireBytes::Pattern;

// They lie on both sides of a fragment and of the split, for either service type.
const std::vector<size_t> Sizes{0, 1, 441, 442, 1363, 1364, 9987, 9988, 9995, 9996, 19'995, 300'000, 7};

// The client side picks its channel id itself. The accepting side has an id of its own, which a
// test must take from accepts.
constexpr int64_t OwnConn = 77;

class KcpTrafficTest : public NetFixture, public testing::WithParamInterface<ServiceType> {
protected:
    KcpTrafficTest() { server.echoes = true; }

    // The conversation that peer.go holds too, as it is read on a channel.
    static std::vector<Read> Conversation(int64_t channelId)
    {
        std::vector<Read> reads;
        for (size_t i = 0; i < Sizes.size(); ++i) {
            // Inner messages carry an actor id and Outer ones 0. The index is also the seed, so
            // the message of 442 bytes, at index 3, begins with byte 3 and the next with byte 4,
            // and an exchange of places shows.
            const int64_t actorId =
                GetParam() == ServiceType::Inner ? INT64_MIN + static_cast<int64_t>(i) : 0;
            reads.push_back({channelId, actorId, Pattern(Sizes[i], i)});
        }
        return reads;
    }

    // All messages go out without a wait for the handshake, so they must be kept, in order, until
    // the channel is open.
    void Converse(const IPEndPoint& address)
    {
        Hub().CreateChannel(client.id, OwnConn, address);
        for (const Read& message : Conversation(OwnConn)) {
            client.Send(OwnConn, message.data, message.actorId);
        }
    }

    static Process StartPeer(const std::string& role, uint16_t port)
    {
        // For an Inner server the list begins "server", "inner", "0", "0", "1", "441": role, type,
        // port, then the sizes, from which the peer builds the same messages.
        std::vector<std::string> arguments{role, GetParam() == ServiceType::Inner ? "inner" : "outer",
                                           std::to_string(port)};
        for (const size_t size : Sizes) {
            arguments.push_back(std::to_string(size));
        }
        return {ORVO_KCP_PEER, arguments, "."};
    }

    void ExpectSuccess(Process& peer)
    {
        // The wait also runs the passes without which the conversation would stall. A failed
        // ASSERT leaves only this helper, so a caller that must stop has to look at HasFailure.
        ASSERT_TRUE(RunWithClock([&] { return peer.HasExited(); }));
        EXPECT_EQ(peer.ExitCode().get(), 0) << peer.StandardError().rdbuf();
    }

    // The clock never runs ahead of the real one, and stands still while the test gets no turn, so a
    // busy machine does not make a handshake time out.
    bool RunWithClock(const std::function<bool()>& condition)
    {
        return RunUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds{1});
            ++now;
            return condition();
        });
    }

    // The order of these members matters. The address has to be read before the exchange leaves
    // listener null, and Watch needs the hub that the base class has set up by then.
    Ref<KService> listener = MakeRef<KService>(AnyPort, GetParam());
    const IPEndPoint serverAddress = listener->LocalEndPoint();
    Watched& server = Watch(std::exchange(listener, nullptr));
    Watched& client = Watch(MakeRef<KService>(AddressFamily::InterNetwork, GetParam()));
};

TEST_P(KcpTrafficTest, ServesTheGoLibrary)
{
    StartNetThread();
    Process peer = StartPeer("client", serverAddress.port);
    ExpectSuccess(peer);
    ASSERT_FALSE(HasFailure());

    // The peer can be gone before its disconnect has been handled here, so its exit alone does not
    // mean that the error is recorded.
    ASSERT_TRUE(RunWithClock([&] { return !server.errors.empty(); }));
    const int64_t channelId = server.accepts.at(0).channelId;
    EXPECT_TRUE(server.reads == Conversation(channelId));
    EXPECT_THAT(server.errors, ElementsAre(Failure{channelId, ErrorCore::ERR_PeerDisconnect}));
}

TEST_P(KcpTrafficTest, ConnectsToTheGoLibrary)
{
    StartNetThread();
    Process peer = StartPeer("server", 0);
    uint16_t port = 0;
    // With port 0 the peer chooses one and prints it. The extraction blocks until the number is
    // there, and fails if the output ends without one.
    ASSERT_TRUE(peer.StandardOutput() >> port);

    Converse({IPAddress::Loopback(), port});
    // A peer that dies early ends the wait at once instead of using up its whole time.
    EXPECT_TRUE(RunWithClock([&] { return client.reads.size() >= Sizes.size() || peer.HasExited(); }));
    EXPECT_TRUE(client.reads == Conversation(OwnConn));
    Hub().RemoveChannel(client.id, OwnConn, 0);
    ExpectSuccess(peer);
    EXPECT_THAT(client.errors, IsEmpty());
}

TEST_P(KcpTrafficTest, ShakesHandsAndConversesThroughABadRelay)
{
    UdpSocket relay{AddressFamily::InterNetwork};
    relay.Bind(AnyPort);
    LossyLink toServer{1};
    LossyLink toClient{2};
    IPEndPoint clientAddress;

    Converse(relay.LocalEndPoint());
    ASSERT_TRUE(RunUntil([&] {
        std::array<uint8_t, KcpDatagram::MaxSize> buffer{};
        IPEndPoint sender;
        while (const std::optional<size_t> size = relay.ReceiveFrom(buffer, sender)) {
            // Whatever does not come from the server is the client's. Its address is known before
            // toClient has anything to deliver, because the server speaks only after a client
            // datagram has been passed on.
            if (sender != serverAddress) {
                clientAddress = sender;
            }
            (sender == serverAddress ? toClient : toServer).Send(std::span{buffer}.first(*size));
        }
        // The links and the services advance by the same step. A datagram takes 5 to 64 ms, so it
        // comes out after 1 to 13 steps.
        constexpr int64_t StepMs = 5;
        now += StepMs;
        toServer.Advance(StepMs, [&](std::span<const uint8_t> bytes) { relay.SendTo(bytes, serverAddress); });
        toClient.Advance(StepMs, [&](std::span<const uint8_t> bytes) { relay.SendTo(bytes, clientAddress); });
        return client.reads.size() >= Sizes.size() || !client.errors.empty();
    }));
    EXPECT_TRUE(client.reads == Conversation(OwnConn));
    EXPECT_THAT(client.errors, IsEmpty());
}

TEST_P(KcpTrafficTest, Holds1000ConnectionsAndLeavesNoDescriptor)
{
    constexpr int64_t Connections = 1000;
    // The fixture's two services are open already and belong to the count. So does the descriptor
    // that the counting itself opens, which is there both times.
    const auto before = CountDescriptors();

    Ref<KService> busy = MakeRef<KService>(AnyPort, GetParam());
    const IPEndPoint address = busy->LocalEndPoint();
    Watched& accepting = Watch(std::exchange(busy, nullptr));
    Watched& connecting = Watch(MakeRef<KService>(AddressFamily::InterNetwork, GetParam()));
    accepting.echoes = true;
    StartNetThread();

    // Batch by batch, because the system may grant small socket buffers, and nothing repeats a FIN.
    constexpr int64_t Batch = 40;
    for (int64_t id = 1; id <= Connections; ++id) {
        Hub().CreateChannel(connecting.id, id, address);
        connecting.Send(id, "hello");
        // Only every 40th id waits: at 40 for 40 echoes, at 80 for 80. Connections must stay a
        // multiple of Batch, or the last channels would go on without a wait.
        ASSERT_TRUE(id % Batch != 0 || RunWithClock([&] { return std::ssize(connecting.reads) >= id; }));
    }

    // All are open now, and all talk at once.
    connecting.reads.clear();
    std::vector<Read> expected;
    for (int64_t id = 1; id <= Connections; ++id) {
        connecting.Send(id, expected.emplace_back(Read{id, 0, Pattern(600, id)}).data);
    }
    ASSERT_TRUE(RunWithClock([&] { return connecting.reads.size() >= expected.size(); }));
    // Echoes of different channels come in any order. Each channel has just one, so sorting by
    // channel id is enough to match expected.
    std::ranges::sort(connecting.reads, {}, &Read::channelId);
    EXPECT_TRUE(connecting.reads == expected);
    EXPECT_THAT(connecting.errors, IsEmpty());

    // The clock stands still from here, so once the sockets are drained the FINs have them to themselves.
    StopNetThread();
    Pass();
    Pass();
    StartNetThread();
    const auto disconnected = [&] {
        return std::ranges::count(accepting.errors, ErrorCore::ERR_PeerDisconnect, &Failure::second);
    };
    for (int64_t id = 1; id <= Connections; ++id) {
        Hub().RemoveChannel(connecting.id, id, 0);
        // RunUntil leaves now alone, unlike RunWithClock, so no virtual time passes while the FINs
        // are under way.
        ASSERT_TRUE(id % Batch != 0 || RunUntil([&] { return disconnected() >= id; }));
    }
    EXPECT_EQ(disconnected(), Connections);

    Hub().RemoveService(connecting.id);
    Hub().RemoveService(accepting.id);
    // Removal need not free the sockets at once, so passes go on until the count is back.
    EXPECT_TRUE(RunUntil([&] { return CountDescriptors() == before; }));
}

INSTANTIATE_TEST_SUITE_P(Kcp, KcpTrafficTest, testing::Values(ServiceType::Outer, ServiceType::Inner),
                         [](const auto& test) {
                             return test.param == ServiceType::Inner ? "Inner" : "Outer";
                         });

}

}
