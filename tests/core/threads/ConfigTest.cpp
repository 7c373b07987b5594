/*
 * Checks how ConfigComponent turns bytes into config singletons: one class on first use, all at
 * once on the calling thread, or all on worker threads. The component asks for its bytes through
 * two invoke handlers, which answer from the shared map supplied. A test therefore edits that map
 * first and then loads. Each config records the thread that finished it and whether it was
 * disposed.
 */
#include "core/threads/RunUntilComplete.h"
#include "core/toolbox/TestMessages.pb.h"
#include "core/toolbox/config/ConfigSingleton.h"
#include "core/toolbox/serialize/SerializeHelper.h"
#include "support/Throws.h"
#include "support/WorldFixture.h"

namespace Orvo {
namespace {

template <class T>
struct TestConfig : ConfigSingleton<T, Sample::Piece> {
    // Set by EndInit, so it tells whether a worker or the test's own thread did the loading.
    std::thread::id loadedOn;
    bool wasDisposed = false;

    void EndInit() override { loadedOn = std::this_thread::get_id(); }
    void Dispose() override { wasDisposed = true; }
};

struct Cards : TestConfig<Cards> {};
struct Chips : TestConfig<Chips> {};

// Outlives the fixture, so the constructor of ConfigTest fills it afresh for each test.
ConfigComponent::BytesByType supplied;

struct AllBytes : AInvokeHandler<ConfigComponent::GetAllConfigBytes, ConfigComponent::BytesByType> {
    ConfigComponent::BytesByType Handle(ConfigComponent::GetAllConfigBytes) override { return supplied; }
};

struct OneBytes : AInvokeHandler<ConfigComponent::GetOneConfigBytes, ConfigComponent::Bytes> {
    ConfigComponent::Bytes Handle(ConfigComponent::GetOneConfigBytes a) override
    {
        return supplied.at(EventSystem::Instance->GetType(a.ConfigName));
    }
};

class ConfigTest : public WorldFixture {
protected:
    ConfigTest()
    {
        Assembly assembly{"Test"};
        assembly.Add<AllBytes>(InvokeAttribute{});
        assembly.Add<OneBytes>(InvokeAttribute{});
        assembly.Add<Cards>(ConfigAttribute{});
        Register(assembly);
        // The second byte is the number the tests read back: 52 for Cards and 100 for Chips.
        supplied = {{Type::Of<Cards>(), {0x08, 52}}, {Type::Of<Chips>(), {0x08, 100}}};
    }

    ConfigComponent& configs = World::AddSingleton<ConfigComponent>();
};

TEST_F(ConfigTest, LoadsOneClassOnFirstUseAndReplacesItOnRequest)
{
    const Ref<Cards> first = Cards::Instance();
    // New bytes alone change nothing: the loaded object keeps its 52 until LoadOneConfig replaces
    // it.
    supplied[Type::Of<Cards>()] = {0x08, 54};
    EXPECT_EQ(Cards::Instance()->body.number(), 52);

    configs.LoadOneConfig(Type::Of<Cards>());
    const Ref<Cards> second = Cards::Instance();
    EXPECT_EQ(second->body.number(), 54);
    EXPECT_TRUE(first->wasDisposed);
    World::Close();
    EXPECT_TRUE(second->wasDisposed);
}

TEST_F(ConfigTest, ASecondLoadFailsBecauseTheFirstObjectsAreStillRegistered)
{
    // With one class left, the message below can only name Chips.
    supplied.erase(Type::Of<Cards>());
    configs.Load();
    EXPECT_EQ(Chips::Instance()->loadedOn, std::this_thread::get_id());
    EXPECT_THAT([&] { configs.Load(); }, ThrowsText("singleton register twice! Chips"));
    Chips::Instance()->Destroy();
}

TEST_F(ConfigTest, LoadsOnWorkersAndContinuesInAFrame)
{
    const OrvoTask<> loading = configs.LoadAsync();
    // Even if the workers are quick, the task needs a frame to complete, and none has run yet.
    EXPECT_FALSE(loading.IsCompleted());
    RunUntilComplete(*this, loading);
    // 52 + 100.
    EXPECT_EQ(Cards::Instance()->body.number() + Chips::Instance()->body.number(), 152);
    EXPECT_NE(Cards::Instance()->loadedOn, std::this_thread::get_id());
}

TEST_F(ConfigTest, OneMalformedClassFailsTheLoadAfterTheOthersAreIn)
{
    // The bytes break off before the number.
    supplied[Type::Of<Cards>()] = {0x08};
    EXPECT_THROW(RunUntilComplete(*this, configs.LoadAsync()), SerializationException);
    // The failure is reported only after the other class has been loaded, so Chips is usable all
    // the same.
    EXPECT_NE(Chips::Instance()->loadedOn, std::this_thread::get_id());
}

TEST_F(ConfigTest, WithoutAContextTheCallWaitsForTheWorkers)
{
    MainThreadSynchronizationContext::Instance->Destroy();
    // With no context to bring the continuation back, LoadAsync has to be complete when it
    // returns: no frame runs before GetResult.
    ThreadSynchronizationContext::SetCurrent(nullptr);
    configs.LoadAsync().GetResult();
    EXPECT_EQ(Chips::Instance()->body.number(), 100);
}

TEST_F(ConfigTest, ClosingDuringALoadEndsItQuietly)
{
    const OrvoTask<> loading = configs.LoadAsync();
    World::Close();
    // The unfinished load is abandoned, not failed, and leaves no Chips behind.
    EXPECT_EQ(loading.Status(), AwaiterStatus::Abandoned);
    EXPECT_THROW(Chips::Instance(), NullReferenceException);
}

}
}
