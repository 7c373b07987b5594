/*
 * Runs a client channel over tcp or ws, of the inner or outer kind, against a Python server in its
 * own process. Three messages go out and come back reversed, and the server then ends the
 * connection, which is the signal to compare the answers.
 */
#include "core/toolbox/process/Process.h"
#include "net/ErrorCore.h"
#include "net/support/NetFixture.h"
#include "net/support/Transports.h"

namespace Orvo {

namespace {

// Our connecting channels against peers/server.py, which knows these messages.
class ClientTest : public NetFixture,
                   public testing::WithParamInterface<std::tuple<std::string, std::string>> {};

TEST_P(ClientTest, TalksToAnIndependentServer)
{
    constexpr int64_t RequestActor = 0x0102030405060708;
    constexpr int64_t AnswerActor = -2;
    constexpr int64_t Channel = 5;
    const auto& [transport, typeName] = GetParam();
    const bool isInner = typeName == "inner";

    Process server{PYTHON, {"-B", "server.py", transport, typeName}, PEERS_FOLDER};
    uint16_t port = 0;
    // The server prints its port, so this read also waits until it has one; on failure its error
    // output is shown.
    ASSERT_TRUE(server.StandardOutput() >> port) << server.StandardError().rdbuf();

    const Ref<AService> service =
        Transports::MakeClient(transport, isInner ? ServiceType::Inner : ServiceType::Outer);
    const Watched& client = Watch(service);
    Transports::Connect(*service, Channel, port);

    std::string pattern(60000, '\0');
    for (size_t i = 0; i < pattern.size(); ++i) {
        // A period of 251 does not divide any power of two, so blocks swapped or shifted by such a
        // size would show.
        pattern[i] = static_cast<char>(i % 251);
    }
    std::vector<Read> answers;
    for (const std::string& data : {std::string{"first"}, std::string{}, pattern}) {
        client.Send(Channel, data, RequestActor);
        // The actor id of an answer is seen on inner channels; on outer ones it is reported as 0.
        answers.push_back({Channel, isInner ? AnswerActor : 0, {data.rbegin(), data.rend()}});
    }

    StartNetThread();
    ASSERT_TRUE(RunUntil([&] { return !client.errors.empty(); }));
    EXPECT_EQ(server.ExitCode().get(), 0) << server.StandardError().rdbuf();
    EXPECT_TRUE(client.reads == answers);
    const int32_t closed =
        transport == "tcp" ? ErrorCore::ERR_PeerDisconnect : ErrorCore::ERR_WebsocketPeerReset;
    EXPECT_THAT(client.errors, testing::ElementsAre(Failure{Channel, closed}));
}

INSTANTIATE_TEST_SUITE_P(Each, ClientTest,
                         testing::Combine(testing::Values("tcp", "ws"), testing::Values("outer", "inner")),
                         [](const auto& test) { return std::get<0>(test.param) + std::get<1>(test.param); });

}

}
