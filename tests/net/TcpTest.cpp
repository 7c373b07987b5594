/*
 * Drives a listening and a connecting TService against each other over real loopback sockets and
 * checks what each side accepts, reads, fails with and logs. The tests create and remove channels
 * through the hub, then run passes until the awaited reads or errors have come in. The server
 * echoes, so a read at the client shows that a channel carries data both ways. The last test takes
 * CircularBuffer by itself, first through direct calls and then as the buffer behind a standard
 * stream.
 */
#include "net/ErrorCore.h"
#include "net/socket/SocketError.h"
#include "net/support/NetFixture.h"
#include "net/tcp/TService.h"
#include "support/Throws.h"

#include <sys/socket.h>
#include <unistd.h>

#include <set>

namespace Orvo {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// This is 2^32 - 2. Accepted connections get their ids counting down from here.
constexpr int64_t FirstAccepted = 4294967294;

// Connects a plain socket, which the system does without the server's help, and resets the connection
// at once. Gives the port that it connected from.
uint16_t ConnectAndReset(const IPEndPoint& server)
{
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_storage address{};
    const auto length = static_cast<socklen_t>(server.ToSockaddr(address));
    const bool isConnected = connect(client, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    // The port must be read before the close, since a closed socket has no name to ask for. The
    // call overwrites the server's address, which connect has already used.
    socklen_t ownLength = sizeof address;
    getsockname(client, reinterpret_cast<sockaddr*>(&address), &ownLength);
    // Lingering for zero seconds makes close send a reset instead of the orderly end of a
    // connection.
    const linger abort{.l_onoff = 1, .l_linger = 0};
    setsockopt(client, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    close(client);
    return isConnected ? IPEndPoint::FromSockaddr(reinterpret_cast<const sockaddr&>(address)).port : 0;
}

// Members are initialised in the order they are declared, so the listener has to stand before the
// address read from it, and both services before the references that watch them.
class TcpTest : public NetFixture {
protected:
    TcpTest() { server.echoes = true; }

    void Connect(int64_t channelId) const { Hub().CreateChannel(client.id, channelId, serverAddress); }

    // Drops earlier reads first, so success means that exactly this message came back, once and on
    // this channel. A caller that still needs older reads must look at them before.
    [[nodiscard]] bool EchoesOn(int64_t channelId)
    {
        client.reads.clear();
        client.Send(channelId, "still there?");
        return RunUntil([&] { return !client.reads.empty(); }) &&
               client.reads == std::vector<Read>{{channelId, 0, "still there?"}};
    }

    Ref<TService> listening = MakeRef<TService>(AnyPort, ServiceType::Outer);
    Ref<TService> connecting = MakeRef<TService>(AddressFamily::InterNetwork, ServiceType::Outer);
    IPEndPoint serverAddress = listening->LocalEndPoint();
    Watched& server = Watch(listening);
    Watched& client = Watch(connecting);
};

TEST_F(TcpTest, RemovingAChannelTellsThePeerAndFreesItsId)
{
    Connect(1);
    // Asking again for an id in use must not open a second connection, hence the single accept
    // below.
    Connect(1);
    ASSERT_TRUE(EchoesOn(1));
    ASSERT_EQ(server.accepts.size(), 1U);
    EXPECT_EQ(server.accepts[0].channelId, FirstAccepted);
    EXPECT_EQ(server.accepts[0].remote.value().address, IPAddress::Loopback());

    Hub().RemoveChannel(client.id, 1, 42);
    // The id is free by now, so this send fails. Its error is still the client's only one at the
    // end of the test, because a channel removed on the client's own side is not reported there.
    client.Send(1, "too late");
    ASSERT_TRUE(RunUntil([&] { return !server.errors.empty(); }));
    EXPECT_THAT(server.errors, ElementsAre(Failure{FirstAccepted, ErrorCore::ERR_PeerDisconnect}));
    EXPECT_THAT(log->Take(LogCapture::Level::Info),
                Contains(fmt::format("channel dispose: 1 {} 42", serverAddress.ToString())));

    // What the earlier holders of an id left pending must not reach the new channel.
    Connect(1);
    Hub().RemoveChannel(client.id, 1, 0);
    Connect(1);
    EXPECT_TRUE(EchoesOn(1));
    EXPECT_THAT(client.errors, ElementsAre(Failure{1, ErrorCore::ERR_SendMessageNotFoundTChannel}));
}

// No pass runs inside the loop, so the 20 connections are opened and reset while they still wait
// to be accepted. Each must then show up as an accept, an error and two log lines, in the order of
// connecting, with ids from 4294967294 down to 4294967275.
TEST_F(TcpTest, APeerThatResetsBeforeItsAcceptIsReportedAndFails)
{
    constexpr int64_t Count = 20;
    // The lines that the World wrote as it opened.
    log->Take(LogCapture::Level::Info);
    std::vector<Accepted> expectedAccepts;
    std::vector<Failure> expectedErrors;
    std::vector<std::string> expectedLog;
    for (int64_t id = FirstAccepted; id > FirstAccepted - Count; --id) {
        const IPEndPoint peer{IPAddress::Loopback(), ConnectAndReset(serverAddress)};
        ASSERT_NE(peer.port, 0);
        expectedAccepts.push_back({id, peer});
        expectedErrors.emplace_back(id, SocketError::ConnectionReset);
        expectedLog.push_back(
            fmt::format("TChannel OnError: {} {}", SocketError::ConnectionReset, peer.ToString()));
        expectedLog.push_back(fmt::format("channel dispose: {} {} 0", id, peer.ToString()));
    }

    // Waits for at least 20 errors, not exactly 20, so that a surplus one is caught by the
    // comparison below.
    ASSERT_TRUE(RunUntil([&] { return server.errors.size() >= Count; }));
    EXPECT_TRUE(server.accepts == expectedAccepts);
    EXPECT_EQ(server.errors, expectedErrors);
    EXPECT_EQ(log->Take(LogCapture::Level::Info), expectedLog);
    for (const auto level : {LogCapture::Level::Trace, LogCapture::Level::Debug, LogCapture::Level::Warning,
                             LogCapture::Level::Error}) {
        EXPECT_THAT(log->Take(level), IsEmpty());
    }
}

TEST_F(TcpTest, ARemovedServiceDropsItsPeersAndRefusesNewOnes)
{
    Connect(1);
    // The echo makes sure that channel 1 is established before its service goes.
    ASSERT_TRUE(EchoesOn(1));
    Hub().RemoveService(server.id);
    Connect(2);
    ASSERT_TRUE(RunUntil([&] { return client.errors.size() == 2; }));
    // The lost channel and the refused connection may fail in either order. The server side
    // reports nothing for channels that end with their own service.
    EXPECT_THAT(client.errors,
                testing::UnorderedElementsAre(Failure{1, ErrorCore::ERR_PeerDisconnect}, Failure{2, 10061}));
    EXPECT_TRUE(listening->IsDispose());
    EXPECT_THAT(server.errors, IsEmpty());
}

TEST_F(TcpTest, RefusesAMessageTooLargeForItsFrameAndWritesNothing)
{
    // The opcode, the field's tag and its length take six bytes.
    Connect(1);
    // 65530 characters and the six bytes make 65536, one more than a 16-bit length can hold. The
    // log gives 65544 and 8, the stream's size and the offset at which the message starts.
    client.Send(1, std::string(UINT16_MAX + 1 - 6, 'x'));
    // A working echo shows that no part of the refused message was written. A stray half frame
    // would shift the reading of whatever follows.
    EXPECT_TRUE(EchoesOn(1));

    const Watched& inner = Watch(MakeRef<TService>(AddressFamily::InterNetwork, ServiceType::Inner));
    Hub().CreateChannel(inner.id, 1, serverAddress);
    // An Inner message also carries its actor id, so that length is taken off as well to land
    // exactly one byte over the limit: 1048561 against 1048560.
    inner.Send(1, std::string(PacketParser::MaxPacketSize + 1 - Packet::ActorIdLength - 6, 'x'));
    Pass();
    EXPECT_THAT(log->TakeErrors(), ElementsAre(HasSubstr("send packet too large: 65544 8"),
                                               HasSubstr("send packet too large: 1048561 0")));
}

TEST_F(TcpTest, ASendThatCannotStartFailsItsChannelOnly)
{
    Connect(1);
    Connect(2);
    ASSERT_TRUE(EchoesOn(1));
    // Closes the socket beneath the channel, which does not know of it until its next send.
    // Channel 2 shares the service and must keep working.
    connecting->Get(1)->Socket()->Close();
    client.Send(1, "lost");
    EXPECT_TRUE(EchoesOn(2));
    EXPECT_THAT(client.errors, ElementsAre(Failure{1, ErrorCore::ERR_SocketCantSend}));
    EXPECT_THAT(log->TakeErrors(), ElementsAre(HasSubstr("socket set buffer error: 8192, 0")));
}

TEST(CircularBufferTest, KeepsOrderAcrossChunksAndReusesThem)
{
    CircularBuffer buffer;
    MemoryStream written(50'000);
    // The values repeat every 251 bytes, a prime, so data moved by a power of two such as 8192
    // does not match by chance.
    std::ranges::generate(written, [next = 0]() mutable { return static_cast<uint8_t>(++next % 251); });
    MemoryStream read;
    std::set<const uint8_t*> chunks;
    // Both columns add up to 50,000. The sizes end just before, on and just after multiples of
    // 8192, and the buffer holds 8190, 0, 8092, 0, 1 and 0 bytes after the six rounds.
    const std::pair<int, size_t> writesAndReads[] = {{8191, 1},  {1, 8191},      {8192, 100},
                                                     {10, 8102}, {20000, 19999}, {13606, 13607}};
    for (int offset = 0; const auto& [toWrite, toRead] : writesAndReads) {
        buffer.Write(written, offset, toWrite);
        offset += toWrite;
        buffer.Read(read, toRead);
        ASSERT_EQ(buffer.Length(), offset - read.size());
        // Going back by LastIndex gives the start of the last chunk, which identifies it. Without
        // reuse, the 50,000 bytes would go through more than three.
        chunks.insert(buffer.Last().data() - buffer.LastIndex());
    }
    EXPECT_TRUE(read == written);
    EXPECT_LE(chunks.size(), 3U);

    std::iostream stream{&buffer};
    stream << "thirty bytes and not one more.";
    EXPECT_EQ(stream.peek(), 't');
    MemoryStream array(100);
    // Peeking has consumed nothing, so 30 bytes are still there. A read into a stream that asks
    // for too much throws and must leave them in place.
    EXPECT_THAT([&] { buffer.Read(array, 31); }, ThrowsText("bufferList length < count, 30 31"));
    EXPECT_THAT([&] { buffer.Read(array, 50, 51); },
                ThrowsText("bufferList length < coutn, buffer length: 100 50 51"));
    EXPECT_EQ(stream.get(), 't');
    // Reading into an array gives what there is instead of throwing: 29 bytes are left after the
    // get, and they fill places 1 to 29.
    EXPECT_EQ(buffer.Read(array, 1, 99), 29U);
    EXPECT_EQ(array[29], '.');
    EXPECT_EQ(stream.get(), EOF);
}

}

}
