/*
 * Checks how World drives its singletons through a frame and how it closes them. Each Service
 * notes its calls under its own letter, and the hooks onUpdate and onDispose let a test throw, add
 * singletons or close the World from inside a pass. Noted hands over the lines gathered so far and
 * empties the list, so each comparison covers just what happened since the one before.
 */
#include "core/Journal.h"

namespace Orvo {
namespace {

template <char Name>
class Service : public Singleton<Service<Name>>,
                public ISingletonAwake,
                public ISingletonUpdate,
                public ISingletonLateUpdate {
public:
    std::function<void()> onUpdate = [] {};
    std::function<void()> onDispose = [] {};

    void Awake() override { Note(std::string{"awake "} + Name); }
    void LateUpdate() override { Note(std::string{"late "} + Name); }

    void Update() override
    {
        // Noted before the hook runs, so the line is there even if the hook throws or closes the
        // World.
        Note(std::string{"update "} + Name);
        onUpdate();
    }

    void Dispose() override
    {
        Note(std::string{"dispose "} + Name);
        onDispose();
    }
};

using WorldTest = JournalFixture;

TEST_F(WorldTest, RunsPassesInOrderOfAddingAndClosesInReverse)
{
    const Ref<Service<'a'>> a = World::AddSingleton<Service<'a'>>();
    World::AddSingleton<Service<'b'>>();
    NoteAfter(World::WaitFrameFinish(), "finish").Coroutine();
    Frame();
    EXPECT_EQ(Noted(), (Lines{"awake a", "awake b", "update a", "update b", "late a", "late b", "finish"}));

    World::Close();
    // A second close does nothing, and neither does the frame after it: each dispose line appears
    // once.
    World::Close();
    Frame();
    EXPECT_EQ(Noted(), (Lines{"dispose b", "dispose a"}));
    EXPECT_TRUE(a->IsDisposed());
    EXPECT_THAT([] { std::ignore = Root::Instance->Count(); },
                ThrowsText<NullReferenceException>("null reference to Orvo::Root"));
}

TEST_F(WorldTest, AWaitBegunAtTheEndOfAFrameEndsAtTheNextOne)
{
    const auto waitThrice = []() -> OrvoTask<> {
        for (const char* line : {"first", "second", "third"}) {
            // A wait begun while the waiters are being resumed belongs to the next frame;
            // otherwise all three lines would come in the first.
            co_await World::WaitFrameFinish();
            Note(line);
        }
    };
    waitThrice().Coroutine();
    NoteAfter(World::WaitFrameFinish(), "queued later").Coroutine();
    for (const Lines& expected : {Lines{"first", "queued later"}, Lines{"second"}, Lines{"third"}}) {
        Frame();
        EXPECT_EQ(Noted(), expected);
    }
    World::FrameFinishUpdate();
    EXPECT_EQ(Noted(), Lines{});

    []() -> OrvoTask<> {
        co_await World::WaitFrameFinish();
        World::Close();
    }()
                .Coroutine();
    // Queued behind the coroutine that closes the World in the same pass, so it is never resumed.
    NoteAfter(World::WaitFrameFinish(), "after the close").Coroutine();
    Frame();
    EXPECT_EQ(Noted(), Lines{});
}

TEST_F(WorldTest, RefusesASecondSingletonOfOneType)
{
    // A type World has not seen, but it registers as the singleton of its base ObjectPool, which
    // is taken. Hence the different message.
    struct OtherPool : ObjectPool {};
    EXPECT_THAT([] { World::AddSingleton<EventSystem>(); },
                ThrowsText("already exist singleton: EventSystem"));
    EXPECT_THAT([] { World::AddSingleton<OtherPool>(); }, ThrowsText("singleton register twice! ObjectPool"));
}

TEST_F(WorldTest, PassSurvivesSingletonsThatThrowArriveAndLeave)
{
    World::AddSingleton<Service<'a'>>().onUpdate = [] {
        if (!Service<'c'>::Instance) {
            World::AddSingleton<Service<'c'>>();
        }
        throw Exception("broken");
    };
    World::AddSingleton<Service<'b'>>();
    // Discards the awake lines.
    Noted();

    World::Update();
    // The exception from a does not keep b from its update, and c, added during the pass, is first
    // updated in the next one.
    EXPECT_EQ(Noted(), (Lines{"update a", "awake c", "update b"}));
    World::Update();
    EXPECT_EQ(Noted(), (Lines{"update a", "update b", "update c"}));
    Service<'b'>::Instance->Destroy();
    World::Update();
    EXPECT_EQ(Noted(), (Lines{"dispose b", "update a", "update c"}));
    // One error for each of the three passes, since a throws every time.
    EXPECT_EQ(log->TakeErrors(), Lines(3, "Orvo::Exception: broken"));
}

TEST_F(WorldTest, ASingletonMayCloseTheWorldFromItsUpdate)
{
    World::AddSingleton<Service<'a'>>().onUpdate = [] { World::Close(); };
    World::AddSingleton<Service<'b'>>();
    Noted();
    Frame();
    // Nothing more is updated after the close: b goes straight to its dispose, and no late update
    // follows.
    EXPECT_EQ(Noted(), (Lines{"update a", "dispose b", "dispose a"}));
}

TEST_F(WorldTest, ADisposeThatThrowsStopsTheClose)
{
    World::AddSingleton<Service<'a'>>().onDispose = [] { throw Exception("stuck"); };
    EXPECT_THAT(World::Close, ThrowsText("stuck"));
    EXPECT_TRUE(Root::Instance);
    // The close broke off at the exception, so the test lets go of the stuck singleton itself.
    Service<'a'>::Instance = nullptr;
}

}
}
