/*
 * Runs a WService that serves two paths against another that connects to it, over loopback, and
 * checks which URLs are let in, how channels end and what is logged. A test creates channels on
 * the connecting service, sends at once without waiting for the connection, and runs passes until
 * an echo or an error arrives. The server's port is picked by the system and read back before the
 * URLs are built.
 */
#include "net/ErrorCore.h"
#include "net/support/NameLookup.h"
#include "net/support/NetFixture.h"
#include "net/websocket/WService.h"

namespace Orvo {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class WebSocketTest : public NetFixture {
protected:
    WebSocketTest() { server.echoes = true; }

    [[nodiscard]] std::string UrlOf(std::string_view path) const
    {
        return fmt::format("ws://127.0.0.1:{}{}", port, path);
    }

    // Both prefixes are served on one port, so the port of the first end point is good for /a and
    // /b alike.
    Ref<WService> serving =
        MakeRef<WService>(std::vector<std::string>{"http://127.0.0.1:0/a/", "http://127.0.0.1:0/b/"});
    Ref<WService> connecting = MakeRef<WService>();
    // Using at makes the fixture throw if the service could not listen, instead of reading past an
    // empty list.
    uint16_t port = serving->LocalEndPoints().at(0).port;
    Watched& server = Watch(serving);
    Watched& client = Watch(connecting);
};

TEST_F(WebSocketTest, ConnectsOnlyToTheServedPaths)
{
    // A prefix matches with or without its closing slash and covers what lies below it, but /ab
    // only shares letters with /a. The served paths must stay first: the server counts just the
    // connections it accepts, and the check on 200'000'000 + id needs both counts to run in step.
    const std::pair<std::string, bool> attempts[] = {
        {UrlOf("/a"), true}, {UrlOf("/b/deeper?q"), true}, {UrlOf("/ab"), false}, {UrlOf("/"), false},
        {"no URL", false},
    };
    int64_t id = 0;
    for (const auto& [url, isServed] : attempts) {
        SCOPED_TRACE(url);
        connecting->Get(++id, url);
        // For an id that exists, Get gives the channel already there and ignores the address.
        connecting->Get(id, "not used");
        client.Send(id, "early");
        ASSERT_TRUE(RunUntil([&] { return !client.reads.empty() || !client.errors.empty(); }));
        if (isServed) {
            // Emptying the list matters for the next attempt, whose wait would otherwise end at
            // once.
            EXPECT_THAT(std::exchange(client.reads, {}), ElementsAre(Read{id, 0, "early"}));
            ASSERT_FALSE(server.accepts.empty());
            EXPECT_EQ(server.accepts.back().channelId, 200'000'000 + id);
            EXPECT_EQ(server.accepts.back().remote, std::nullopt);
        } else {
            EXPECT_THAT(std::exchange(client.errors, {}),
                        ElementsAre(Failure{id, ErrorCore::ERR_WebsocketConnectError}));
        }
        EXPECT_EQ(log->TakeErrors().empty(), isServed);
    }
}

// Each turn of the loop lets a channel live one pass longer than the one before: the first is
// removed after no pass, the tenth after nine. Neither a removal nor a replacement may be reported
// as an error.
TEST_F(WebSocketTest, AChannelThatIsRemovedOrReplacedEndsWithoutAReport)
{
    // Removed at each stage in turn, from before it starts to connect until it is in mid-send. A message
    // gets through within a few passes, unless the channel never works at all.
    constexpr int64_t MostStages = 30;
    int64_t id = 0;
    while (client.reads.empty()) {
        ASSERT_LT(id, MostStages) << "no channel got a message through";
        const Ref<WChannel> channel = connecting->Create(UrlOf("/a"), ++id);
        // 20,000 bytes in 20 messages give the channel enough to do that a removal can fall in the
        // middle of sending.
        for (int count = 0; count < 20; ++count) {
            client.Send(id, std::string(1000, 'x'));
        }
        for (int64_t pass = 1; pass < id; ++pass) {
            Pass();
        }
        connecting->Remove(id, 7);
        // The channel is disposed of already, so this must change nothing, and the error stays 7.
        channel->Dispose();
        EXPECT_EQ(channel->Error, 7);
        // Work still pending on the connection holds references of its own. Once only the test's
        // is left, that work has ended and nothing leaks.
        ASSERT_TRUE(RunUntil([&] { return channel.Shared().use_count() == 1; }));
    }

    const Ref<WChannel> replaced = connecting->Create("no URL", ++id);
    // Unlike Get, Create replaces the channel that has the id.
    connecting->Create(UrlOf("/a"), id);
    EXPECT_TRUE(replaced->IsDisposed());
    client.Send(id - 1, "to nobody");
    client.Send(id, "new");
    // Echoes from the loop above are still in the list, so the wait looks at the last read and not
    // for a first one.
    ASSERT_TRUE(RunUntil([&] { return !client.reads.empty() && client.reads.back() == Read{id, 0, "new"}; }));
    EXPECT_THAT(client.errors, IsEmpty());

    // The server has logged each connection that it lost.
    log->TakeErrors();
}

TEST_F(WebSocketTest, ARemovedServiceClosesItsChannelsAndStopsAccepting)
{
    connecting->Create(UrlOf("/a"), 1);
    client.Send(1, "hello");
    ASSERT_TRUE(RunUntil([&] { return !client.reads.empty(); }));
    Hub().RemoveService(server.id);
    // Waiting for this failure before creating channel 2 fixes the order of the two errors checked
    // below.
    ASSERT_TRUE(RunUntil([&] { return client.errors.size() == 1; }));
    connecting->Create(UrlOf("/a"), 2);
    ASSERT_TRUE(RunUntil([&] { return client.errors.size() == 2; }));

    EXPECT_TRUE(serving->IsDispose());
    EXPECT_THAT(client.errors, ElementsAre(Failure{1, ErrorCore::ERR_WebsocketRecvError},
                                           Failure{2, ErrorCore::ERR_WebsocketConnectError}));
    EXPECT_THAT(server.errors, IsEmpty());
    EXPECT_EQ(log->TakeErrors().size(), 2U);
}

TEST_F(WebSocketTest, ConnectsToAName)
{
    if (const auto reason = CannotResolve("localhost")) {
        GTEST_SKIP() << *reason;
    }
    connecting->Create(fmt::format("ws://localhost:{}/a", port), 1);
    client.Send(1, "hello");
    ASSERT_TRUE(RunUntil([&] { return !client.reads.empty() || !client.errors.empty(); }));
    EXPECT_THAT(client.reads, ElementsAre(Read{1, 0, "hello"}));
}

// A channel cannot be created from an end point, as this service connects by URL. A prefix that is
// not plain http, or has no closing slash, is logged and leaves a service that listens nowhere,
// without throwing.
TEST_F(WebSocketTest, LogsWhatItCannotDo)
{
    Hub().CreateChannel(client.id, 1, AnyPort);
    Pass();
    for (const char* prefix : {"https://127.0.0.1:0/", "http://127.0.0.1:0/open"}) {
        EXPECT_THAT(WService{std::vector<std::string>{prefix}}.LocalEndPoints(), IsEmpty());
    }
    EXPECT_THAT(log->TakeErrors(),
                ElementsAre(HasSubstr("not implemented"), HasSubstr("not a URL"), HasSubstr("must end in")));
}

}

}
