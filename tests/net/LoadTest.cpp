/*
 * Puts many connections between a server and a client of the same process on a real network thread
 * and has one message echoed on each. The count of open descriptors, compared with the one taken
 * at the start, shows that sockets are released when a peer leaves, when a service is removed and
 * when the world closes.
 */
#include "net/support/Descriptors.h"
#include "net/support/NetFixture.h"
#include "net/support/Transports.h"

namespace Orvo {

namespace {

using testing::IsEmpty;

// A server and a client with many connections between them, on a real network thread.
class LoadTest : public NetFixture, public testing::WithParamInterface<std::string> {
protected:
    // Opens the connections, and has a message of its own go round on each.
    void Exchange(size_t count)
    {
        const auto [listening, port] = Transports::MakeServer(GetParam());
        const Ref<AService> connecting = Transports::MakeClient(GetParam(), ServiceType::Outer);
        server = &Watch(listening);
        server->echoes = true;
        client = &Watch(connecting);
        std::map<int64_t, std::string> sent;
        for (int64_t id = 1; std::cmp_less_equal(id, count); ++id) {
            Transports::Connect(*connecting, id, port);
            client->Send(id, sent[id] = std::to_string(id));
        }

        StartNetThread();
        // An error ends the wait as well, so a failed connection does not leave the test waiting
        // for a count it cannot reach.
        ASSERT_TRUE(RunUntil([&] { return client->reads.size() == count || !client->errors.empty(); }));
        std::map<int64_t, std::string> received;
        for (const Read& read : client->reads) {
            received[read.channelId] = read.data;
        }
        EXPECT_TRUE(received == sent);
        EXPECT_EQ(server->accepts.size(), count);
        EXPECT_THAT(client->errors, IsEmpty());
        EXPECT_THAT(server->errors, IsEmpty());
    }

    // Both ends are in this process, so 1,000 connections need at least 2,000 descriptors at once.
    const DescriptorLimit limit{4096};
    const ptrdiff_t descriptorsAtStart = CountDescriptors();
    Watched* server = nullptr;
    Watched* client = nullptr;
};

TEST_P(LoadTest, AThousandConnectionsWorkAndLeaveNoDescriptorBehind)
{
    constexpr size_t Count = 1000;
    // An ASSERT inside Exchange returns from Exchange alone, so the macro is needed to stop the
    // test itself.
    ASSERT_NO_FATAL_FAILURE(Exchange(Count));
    EXPECT_GE(CountDescriptors(), descriptorsAtStart + 2 * ptrdiff_t{Count});

    // The server must let go of each socket as its peer leaves, not merely when it goes itself.
    constexpr ptrdiff_t ServersOwn = 4;
    // The client goes first, so the server sees its peers leave while it still runs; up to four
    // descriptors may remain until the server is removed too.
    Hub().RemoveService(client->id);
    ASSERT_TRUE(RunUntil([&] { return server->errors.size() == Count; }));
    EXPECT_TRUE(RunUntil([&] { return CountDescriptors() <= descriptorsAtStart + ServersOwn; }));

    Hub().RemoveService(server->id);
    EXPECT_TRUE(RunUntil([&] { return CountDescriptors() == descriptorsAtStart; }));
    EXPECT_EQ(log->TakeErrors().size(), GetParam() == "ws" ? Count : 0);
}

TEST_P(LoadTest, TheWorldMayCloseOnOpenConnectionsOnceTheThreadHasGone)
{
    ASSERT_NO_FATAL_FAILURE(Exchange(10));
    StopNetThread();
    World::Close();
    EXPECT_EQ(CountDescriptors(), descriptorsAtStart);
}

INSTANTIATE_TEST_SUITE_P(Each, LoadTest, testing::Values("tcp", "ws"),
                         [](const auto& test) { return test.param; });

}

}
