/*
 * Checks how the event system finds systems, event handlers and invoke handlers by their markers,
 * and how it calls them. Each test fills an assembly with types and markers, registers it, and
 * then triggers a pass, an event or an invocation. The handlers leave lines with Note, while
 * faults end up in the captured log. An event may reach several handlers, whereas an invocation
 * looks for one handler by argument type and number.
 */
#include "core/Journal.h"
#include "core/entity/EntitySceneFactory.h"
#include "core/event/Systems.h"
#include "core/reflection/StaticMethod.h"

namespace Orvo {
namespace {

struct Actor : Entity {
    std::function<void()> act = [] {};
};

struct ActSystem : UpdateSystem<Actor> {
    void Update(Actor& self) override { self.act(); }
};

// A second update system for the same type; for each actor it runs after ActSystem, in the order
// of registration.
struct ReportSystem : UpdateSystem<Actor> {
    void Update(Actor& self) override { Note(fmt::format("update {}", self.Id)); }
};

struct ActorLateUpdateSystem : LateUpdateSystem<Actor> {
    void LateUpdate(Actor& self) override { Note(fmt::format("late {}", self.Id)); }
};

struct ActorLoadSystem : LoadSystem<Actor> {
    void Load(Actor& self) override { Note(fmt::format("load {}", self.Id)); }
};

struct Ping {
    bool fails = false;
};

// The number serves both as delay and as label, so a line or fault tells which handler it came
// from.
template <int WaitMs>
struct PingHandler : AEvent<Ping> {
    // The event is taken by value, so the coroutine has its own copy while it waits; the scene is
    // a reference and has to outlive the wait.
    OrvoTask<> Run(Scene& scene, Ping a) override
    {
        co_await Wait(WaitMs);
        if (a.fails) {
            throw Exception(std::to_string(WaitMs));
        }
        Note(fmt::format("{} on {}", WaitMs, scene.Name));
    }
};

struct NoCoroutineHandler : AEvent<Ping> {
    // The exception leaves the call itself instead of being stored in a returned task, so the
    // caller has to catch it there.
    OrvoTask<> Run(Scene&, Ping) override { throw Exception("no coroutine"); }
};

// It claims to handle Ping and so passes registration, but it is not an AEvent<Ping> and cannot be
// run when a Ping is published.
struct Impostor : IEvent {
    Orvo::Type Type() const override { return Type::Of<Ping>(); }
};

struct Question {
    int number;
};

struct Doubler : AInvokeHandler<Question, int> {
    int Handle(Question a) override { return 2 * a.number; }
};

// With no second type argument the handler returns nothing, and it answers only invocations that
// expect no result.
struct Listener : AInvokeHandler<Question> {
    void Handle(Question a) override { Note(std::to_string(a.number)); }
};

struct Plain : Object {};

class EventSystemTest : public JournalFixture {
protected:
    Assembly assembly{"Test"};
    EventSystem& events = *EventSystem::Instance;
    // SceneType::None makes a handler take part whatever the type of the scene.
    const EventAttribute anyScene{SceneType::None};
};

TEST_F(EventSystemTest, PassesVisitLiveEntitiesInOrderWhateverASystemDoes)
{
    assembly.Add<ActSystem>(ObjectSystemAttribute{});
    // Marked as a system without being one, Plain must simply be passed over.
    assembly.Add<Plain>(ObjectSystemAttribute{});
    assembly.Add<ReportSystem>(ObjectSystemAttribute{});
    assembly.Add<ActorLateUpdateSystem>(ObjectSystemAttribute{});
    assembly.Add<ActorLoadSystem>(ObjectSystemAttribute{});
    Register(assembly);
    // In the first frame actor 1 removes 2, adds 3 and throws. ReportSystem still notes "update
    // 1"; 2 is skipped, and 3 is too late for this update pass but in time for the late one.
    ProcessScene().AddChildWithId<Actor>(1)->act = [] {
        if (ProcessScene().GetChild<Actor>(2)) {
            ProcessScene().RemoveChild(2);
            ProcessScene().AddChildWithId<Actor>(3);
        }
        throw Exception("stumbled");
    };
    ProcessScene().AddChildWithId<Actor>(2);

    Frame();
    EXPECT_EQ(Noted(), (Lines{"update 1", "late 1", "late 3"}));
    // Actor 2 is gone, so this time actor 1 only throws, which makes the second logged fault, and
    // actor 3 gets its update.
    events.Update();
    events.Load();
    EXPECT_EQ(Noted(), (Lines{"update 1", "update 3", "load 1", "load 3"}));
    EXPECT_EQ(log->TakeErrors(), Lines(2, "Orvo::Exception: stumbled"));
}

TEST_F(EventSystemTest, IndexesTypesByTheirOwnAndInheritedMarkers)
{
    struct Heir : PingHandler<0> {};
    assembly.Add<AEvent<Ping>>(anyScene);
    assembly.Add<PingHandler<0>>(EventAttribute{SceneType::Process});
    // Heir has no marker of its own; naming its base here lets it inherit the one of
    // PingHandler<0>.
    assembly.Add<Heir, PingHandler<0>>();
    assembly.Add<Plain>(ConfigAttribute{});
    Assembly later{"Later"};
    // Plain is added a second time, and the later entry replaces the earlier one: its
    // ConfigAttribute disappears from the index, and the total stays at four types.
    later.Add<Plain>(EnableClassAttribute{});
    events.Add(AssemblyHelper::GetAssemblyTypes({&assembly, &later}));

    EXPECT_EQ(events.GetTypes().size(), 4U);
    // AEvent<Ping> has the marker too, but is left out of the index.
    EXPECT_EQ(events.GetTypes(Type::Of<EventAttribute>()),
              (std::vector{Type::Of<PingHandler<0>>(), Type::Of<Heir>()}));
    EXPECT_TRUE(events.GetTypes(Type::Of<ConfigAttribute>()).empty());
    EXPECT_EQ(events.GetTypes()[1].GetAttribute<EventAttribute>()->SceneType, SceneType::Process);
    EXPECT_NE(events.GetType(Type::Of<Plain>().FullName()).GetAttribute<EnableClassAttribute>(), nullptr);
    // Types are filed under their full name, so the short one is not found.
    EXPECT_THROW(std::ignore = events.GetType("Plain"), KeyNotFoundException);

    // An inherited marker indexes the heir, but does not make it a handler.
    events.Publish(ProcessScene(), Ping{});
    EXPECT_EQ(Noted(), Lines{"0 on Process"});
}

TEST_F(EventSystemTest, RefusesWronglyMarkedTypes)
{
    // The registration is wrapped in a callable, so that the exception is thrown inside
    // EXPECT_THAT. The first argument only supplies its type.
    const auto registering = [](auto type, auto... markers) {
        return [=] {
            Assembly wrong{"Wrong"};
            wrong.Add<decltype(type)>(markers...);
            Register(wrong);
        };
    };
    EXPECT_THAT(registering(Plain{}, anyScene), ThrowsText("type not is AEvent: Plain"));
    EXPECT_THAT(registering(Plain{}, InvokeAttribute{}), ThrowsText("type not is callback: Plain"));
    // One argument type and one number can have a single handler, so the second marker collides
    // with the first.
    EXPECT_THAT(registering(Doubler{}, InvokeAttribute{4}, InvokeAttribute{4}),
                ThrowsText("action type duplicate: Question 4"));
}

TEST_F(EventSystemTest, PublishStartsTheHandlersOfTheScenesTypeAndWaitsForNone)
{
    assembly.Add<PingHandler<500>>(EventAttribute{SceneType::Client});
    // Both markers fit the process scene, so one Ping runs this handler twice there. In the client
    // scene only the first fits, and it runs once.
    assembly.Add<PingHandler<0>>(anyScene, EventAttribute{SceneType::Process});
    Register(assembly);
    events.Publish(ProcessScene(), Question{});
    events.Publish(ProcessScene(), Ping{});
    EXPECT_EQ(Noted(), (Lines{"0 on Process", "0 on Process"}));

    // The handler that waits can still read its scene after everybody else has let go of it.
    Scene& client = *EntitySceneFactory::CreateScene(1, SceneType::Client, "Game");
    events.Publish(client, Ping{});
    client.Dispose();
    Frame(499);
    EXPECT_EQ(Noted(), Lines{"0 on Game"});
    Frame(1);
    EXPECT_EQ(Noted(), Lines{"500 on Game"});
}

TEST_F(EventSystemTest, PublishAsyncEndsWithTheLastHandlerAndFaultsAreOnlyLogged)
{
    assembly.Add<PingHandler<300>>(anyScene);
    assembly.Add<NoCoroutineHandler>(anyScene);
    assembly.Add<Impostor>(anyScene);
    assembly.Add<PingHandler<0>>(anyScene);
    assembly.Add<PingHandler<100>>(anyScene);
    Register(assembly);
    EXPECT_TRUE(events.PublishAsync(ProcessScene(), Question{}).IsCompleted());

    // The 300 ms handler is registered first but finishes last, so it decides when the whole task
    // ends.
    const OrvoTask<> all = events.PublishAsync(ProcessScene(), Ping{.fails = true});
    Frame(299);
    EXPECT_FALSE(all.IsCompleted());
    Frame(1);
    EXPECT_EQ(all.Status(), AwaiterStatus::Succeeded);
    // The faults that occur at once come in the order of registration, the delayed ones follow as
    // their waits end. None of them reaches the returned task, which still succeeds.
    EXPECT_EQ(log->TakeErrors(),
              (Lines{"Orvo::Exception: no coroutine", "event error: Impostor", "Orvo::Exception: 0",
                     "Orvo::Exception: 100", "Orvo::Exception: 300"}));
}

TEST_F(EventSystemTest, InvokesTheOneHandlerOfATypeAndNumber)
{
    assembly.Add<Doubler>(InvokeAttribute{});
    assembly.Add<Listener>(InvokeAttribute{1});
    Register(assembly);
    // Without a number the invocation uses 0, the same as an empty InvokeAttribute, so Doubler
    // answers with 2 * 21.
    EXPECT_EQ((events.Invoke<Question, int>({21})), 42);
    events.Invoke(1, Question{7});
    EXPECT_EQ(Noted(), Lines{"7"});

    // No handler knows Ping, so the message names just the type. Question has handlers but none at
    // 5, so the next message gives the number too.
    EXPECT_THAT([&] { events.Invoke(1, Ping{}); }, ThrowsText("Invoke error: Ping"));
    EXPECT_THAT([&] { events.Invoke(5, Question{}); }, ThrowsText("Invoke error: Question 5"));
    // Doubler sits at 0 but returns an int, which a call without a result does not accept. The
    // next check is the reverse: Listener returns nothing where an int is wanted.
    EXPECT_THAT([&] { events.Invoke(0, Question{}); },
                ThrowsText("Invoke error, not AInvokeHandler: Question 0"));
    EXPECT_THAT(([&] { events.Invoke<Question, int>(1, {}); }),
                ThrowsText("Invoke error, not AInvokeHandler: int 1"));
}

TEST_F(EventSystemTest, AStaticMethodKeepsTheArgumentsThatACallLeavesOut)
{
    // The plus sign turns the lambda into a plain function pointer.
    assembly.AddStaticMethod(
        "Entry", "Start", +[](int number, const std::string& word) { Note(std::to_string(number) + word); });
    StaticMethod start{assembly, "Entry", "Start"};
    // Nothing has been passed yet, so the method gets a zero and an empty string.
    start.Run();
    start.Run(1, std::string{"a"});
    // Only the number is replaced; the word "a" is still there from the call before.
    start.Run(2);
    EXPECT_EQ(Noted(), (Lines{"0", "1a", "2a"}));
    EXPECT_THROW(start.Run(1, 2, 3), IndexOutOfRangeException);
    EXPECT_THROW((StaticMethod{assembly, "Entry", "Stop"}), KeyNotFoundException);
}

}
}
