/*
 * Tests the hub that stands between the main thread and the network thread. Requests such as
 * creating a channel or sending are queued and reach a service in the network pass; errors, reads
 * and answers come back in the main thread's update. A service that merely writes down its calls
 * shows which were made and in what order, and the tests drive the passes by hand or on a real
 * thread. The rest covers opcodes, the reuse of serialised messages and error codes.
 */
#include "net/ErrorCore.h"
#include "net/RpcException.h"
#include "net/message/MessageSerializeHelper.h"
#include "net/support/NetFixture.h"
#include "support/Throws.h"

namespace Orvo {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

// A transport that only notes what the hub asks of it.
class NotingService final : public AService {
public:
    explicit NotingService(Journal& journal) : journal_(journal) {}

    void Dispose() override { Note("dispose"); }
    void Update() override { Note("update"); }
    void Remove(int64_t id, int32_t error) override { Note(fmt::format("remove {} {}", id, error)); }
    [[nodiscard]] bool IsDispose() const override { return false; }

    void Create(int64_t id, const IPEndPoint& address) override
    {
        Note(fmt::format("create {} {}", id, address.ToString()));
    }

    void Send(int64_t channelId, int64_t actorId, const Ref<Object>& message) override
    {
        Note(fmt::format("send {} {} {}", channelId, actorId, GetMemoryStream(message)->size()));
    }

    void ChangeAddress(int64_t channelId, const IPEndPoint& ipEndPoint) override
    {
        Note(fmt::format("move {} {}", channelId, ipEndPoint.ToString()));
    }

    ChannelConn GetChannelConn(int64_t channelId) override
    {
        // Channel 1 has a connection; another id falls to the base class, whose exception one test
        // relies on.
        return channelId == 1 ? ChannelConn{11, 12} : AService::GetChannelConn(channelId);
    }

private:
    void Note(const std::string& what) { journal_.push_back(fmt::format("{}: {}", Id, what)); }

    Journal& journal_;
};

class HubTest : public NetFixture {
protected:
    // The thread is stopped here, before the members go, because the services it runs write to the
    // journal by reference.
    ~HubTest() override { StopNetThread(); }

    int32_t AddService() { return Hub().AddService(MakeRef<NotingService>(journal)); }

    Journal journal;
};

TEST_F(HubTest, UpdatesTheServicesThenPerformsTheRequestsInOrder)
{
    const int32_t first = AddService();
    const int32_t second = AddService();
    // Ids count up from 1, so this third service is 3. Adding is a queued request too, so the
    // first pass has no service to update yet and its journal starts with the disposal.
    Hub().RemoveService(AddService());
    Hub().CreateChannel(first, 5, {IPAddress::Loopback(), 70});
    // A plain Object cannot be serialised, so an error is logged in place of a send, while the
    // message to the unknown service 99 is dropped without one. The empty Echo goes out as 10
    // bytes, 8 of actor id and 2 of opcode.
    Hub().SendMessage(first, 5, 9, MakeRef<Object>());
    Hub().SendMessage(99, 5, 9, MakeRef<Echo>());
    Hub().SendMessage(second, 5, 9, MakeRef<Echo>());
    Hub().ChangeAddress(first, 5, {IPAddress::Loopback(), 71});
    Hub().RemoveChannel(first, 5, -7);
    EXPECT_THAT(journal, IsEmpty());

    Pass();
    EXPECT_THAT(std::exchange(journal, {}),
                ElementsAre("3: dispose", "1: create 5 127.0.0.1:70", "2: send 5 9 10",
                            "1: move 5 127.0.0.1:71", "1: remove 5 -7"));
    EXPECT_THAT(log->TakeErrors(), ElementsAre(HasSubstr("cannot serialize")));

    Hub().RemoveService(first);
    // Services are updated before requests are performed, so service 1 gets one more update before
    // its disposal and is gone by the second pass.
    Pass();
    Pass();
    World::Close();
    EXPECT_THAT(journal, ElementsAre("1: update", "2: update", "1: dispose", "2: update"));
}

TEST_F(HubTest, AResultWithoutACallbackEndsThePassButAFaultDoesNot)
{
    const NetServices::ErrorCallback note = [&](int64_t channelId, int32_t error) {
        journal.push_back(fmt::format("{} {}", channelId, error));
        if (channelId == 1) {
            throw Exception("from the callback");
        }
    };
    Hub().RegisterErrorCallback(1, note);
    EXPECT_THROW(Hub().RegisterErrorCallback(1, note), DuplicateKeyException);

    Hub().OnError(1, 1, -3);
    Hub().OnError(1, 2, 4);
    // No read callback is registered for service 1. This result ends the pass, so the error queued
    // behind it waits for the next update, whereas the exception thrown for channel 1 is merely
    // logged.
    Hub().OnRead(1, 2, 0, MakeRef<Echo>());
    Hub().OnError(1, 3, 5);
    Hub().UpdateInMainThread();
    EXPECT_THAT(journal, ElementsAre("1 -3", "2 4"));
    EXPECT_THAT(log->TakeErrors(), ElementsAre(HasSubstr("from the callback")));

    Hub().UpdateInMainThread();
    EXPECT_THAT(journal, ElementsAre("1 -3", "2 4", "3 5"));
}

TEST_F(HubTest, ACallbackMayCloseTheWorld)
{
    int calls = 0;
    Hub().RegisterErrorCallback(1, [&](int64_t, int32_t) {
        World::Close();
        // Counting after the close touches the lambda's captures, so the callback must stay alive
        // until it returns. The second error is then not delivered.
        ++calls;
    });
    Hub().OnError(1, 1, 1);
    Hub().OnError(1, 2, 1);
    Hub().UpdateInMainThread();
    EXPECT_EQ(calls, 1);
}

TEST_F(HubTest, KeepsEachSendersOrderAcrossThreads)
{
    constexpr int Senders = 4;
    constexpr int Each = 2000;
    const int32_t id = AddService();
    StartNetThread();
    {
        std::vector<std::jthread> senders(Senders);
        for (int sender = 0; sender < Senders; ++sender) {
            senders[sender] = std::jthread{[=] {
                for (int number = 0; number < Each; ++number) {
                    Hub().RemoveChannel(id, sender, number);
                }
            }};
        }
    }
    // The inner block has joined the senders, so this request stands behind all of theirs in the
    // queue; its answer means they have been performed.
    const auto lastRequest = Hub().GetChannelConn(id, 1);
    ASSERT_TRUE(RunUntil([&] { return lastRequest.IsCompleted(); }));
    // The journal has no lock, so the thread must be stopped before it is read.
    StopNetThread();

    std::erase(journal, "1: update");
    ASSERT_EQ(journal.size(), Senders * Each);
    std::array<int, Senders> next{};
    for (const std::string& line : journal) {
        const int sender = line[std::strlen("1: remove ")] - '0';
        ASSERT_EQ(line, fmt::format("1: remove {} {}", sender, next.at(sender)++));
    }
}

TEST_F(HubTest, GetChannelConnAnswersOrFailsThroughTheCallersContext)
{
    const int32_t id = AddService();
    const auto answered = Hub().GetChannelConn(id, 1);
    const auto refused = Hub().GetChannelConn(id, 2);
    const auto unknown = Hub().GetChannelConn(99, 1);
    // The network pass finds the answer, but the task completes when the caller's world is
    // updated.
    Hub().UpdateInNetThread();
    EXPECT_FALSE(answered.IsCompleted());

    World::Update();
    EXPECT_EQ(answered.GetResult(), ChannelConn(11, 12));
    EXPECT_THAT([&] { refused.GetResult(); }, ThrowsText("default conn throw Exception! 2"));
    EXPECT_THROW(unknown.GetResult(), KeyNotFoundException);
}

TEST_F(HubTest, TheFirstTypeToDeclareAnOpcodeKeepsIt)
{
    struct First : Object {};
    struct Rival : Object {};
    struct Heir : First {};
    Assembly assembly{"Rivals"};
    // First takes 7 and its second opcode is not registered, Rival comes too late for 7, and Heir
    // does not inherit it. 0 stands for no opcode.
    assembly.Add<First>(MessageAttribute{7}, MessageAttribute{8});
    assembly.Add<Rival>(MessageAttribute{7});
    assembly.Add<Heir, First>();
    Register(std::move(assembly));

    const NetServices hub;
    EXPECT_EQ(hub.GetOpcode(Type::Of<First>()), 7);
    EXPECT_EQ(hub.GetOpcode(Type::Of<Rival>()), 0);
    EXPECT_EQ(hub.GetOpcode(Type::Of<Heir>()), 0);
    EXPECT_EQ(hub.GetType(7), Type::Of<First>());
    EXPECT_FALSE(hub.GetType(8));
    EXPECT_FALSE(hub.GetType(0));
}

TEST_F(HubTest, SerialisesAMessageOnceForConsecutiveSends)
{
    NotingService service{journal};
    const Ref<Object> hello = MakeRef<Echo>("hi");
    const Ref<MemoryStream> stream = service.GetMemoryStream(hello);
    EXPECT_THAT(*stream, ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0x11, 0x27, 0x0A, 2, 'h', 'i'));
    EXPECT_EQ(service.GetMemoryStream(hello), stream);
    EXPECT_THAT(log->Take(LogCapture::Level::Debug), ElementsAre("message serialize cache: Echo"));

    // Were the message not held, the next one could be given its address.
    const std::weak_ptr<Object> watched = [&] {
        const Ref<Object> passing = MakeRef<Echo>();
        EXPECT_EQ(service.GetMemoryStream(passing)->size(), Packet::MessageIndex);
        return passing.Shared();
    }();
    // Here the service's cache alone keeps the message alive. Serialising hello replaces it there,
    // and the new buffer differs because stream still holds the old one.
    EXPECT_FALSE(watched.expired());
    EXPECT_NE(service.GetMemoryStream(hello), stream);
    EXPECT_TRUE(watched.expired());

    // A buffer that someone holds is left alone; one that is used again forgets its actor id.
    EXPECT_EQ(stream->back(), 'i');
    // This writes into the cached buffer, which nobody else holds, so the next message may reuse
    // it; the 9 in its actor id must be gone by then.
    service.GetMemoryStream(hello)->front() = 9;
    EXPECT_THAT(*service.GetMemoryStream(MakeRef<Echo>()), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0x11, 0x27));
}

TEST(ErrorCoreTest, TellsWhichCodesAreThrown)
{
    for (const int32_t code : {0, -1, ErrorCore::ERR_Cancel}) {
        EXPECT_FALSE(ErrorCore::IsRpcNeedThrowException(code)) << code;
    }
    for (const int32_t code : {-2, ErrorCore::ERR_PeerDisconnect, ErrorCore::ERR_Exception}) {
        EXPECT_TRUE(ErrorCore::IsRpcNeedThrowException(code)) << code;
    }
    EXPECT_STREQ(RpcException(ErrorCore::ERR_RpcFail, "late").what(), "Error: 110307 Message: late");
}

}

}
