/*
 * Checks the life of entities in the tree: creation and awakening, attachment as child or
 * component, moving, pooling, restoring and disposal. The fixture registers small systems that
 * write a line when they run, so the order of the noted lines shows the order in which the
 * framework called them. Tests hang their entities below the process scene, and the count in Root
 * tells how many are live. Faults thrown by destroy systems show up in the captured log.
 */
#include "core/Journal.h"
#include "core/entity/EntitySceneFactory.h"
#include "core/entity/SceneHelper.h"
#include "core/event/Systems.h"

namespace Orvo {
namespace {

// Its destroy system notes the name and then calls onDestroy, which lets a test act in the middle
// of a disposal.
class Node : public Entity, public IAwake<std::string>, public IDestroy {
public:
    std::string name;
    std::function<void()> onDestroy = [] {};
};

class Part : public Entity, public IDestroy {};
// Without the IDestroy marker its destroy system is not run, although one is registered; the lists
// of noted lines below therefore lack "Unmarked".
class Unmarked : public Entity {};
class Watcher : public Entity, public IAddComponent, public IGetComponent {};

// The using declaration makes the two restore functions public, so that a test can build a tree
// before it is attached.
class Stored : public Entity, public ISerializeToEntity, public IDeserialize {
public:
    using Entity::RestoreChild, Entity::RestoreComponent;
};

struct NodeAwakeSystem : AwakeSystem<Node, std::string> {
    void Awake(Node& self, std::string name) override
    {
        // An entity must already count as live when its awake system runs; otherwise the name
        // gives it away.
        self.name = self.IsDisposed() ? "not yet live" : name;
    }
};

struct NodeTwoArgumentAwakeSystem : AwakeSystem<Node, int, const std::string&> {
    void Awake(Node& self, int count, const std::string& name) override
    {
        self.name = std::to_string(count) + name;
    }
};

struct NodeDestroySystem : DestroySystem<Node> {
    void Destroy(Node& self) override
    {
        Note(self.name);
        self.onDestroy();
    }
};

template <class T>
struct NotingDestroySystem : DestroySystem<T> {
    void Destroy(T&) override { Note(Type::Of<T>().Name()); }
};

struct WatcherAddSystem : AddComponentSystem<Watcher> {
    void AddComponent(Watcher&, Entity& component) override
    {
        Note("added " + Orvo::Type{typeid(component)}.Name());
    }
};

struct WatcherGetSystem : GetComponentSystem<Watcher> {
    void GetComponent(Watcher&, Entity& component) override
    {
        Note("got " + Orvo::Type{typeid(component)}.Name());
    }
};

struct StoredDeserializeSystem : DeserializeSystem<Stored> {
    void Deserialize(Stored& self) override { Note("restored " + std::to_string(self.Id)); }
};

class EntityTest : public JournalFixture {
protected:
    EntityTest()
    {
        Assembly assembly{"Test"};
        // The instances are passed only so that their types can be deduced; the fold then adds
        // each type with the system marker.
        [&]<class... Systems>(Systems...) {
            (assembly.Add<Systems>(ObjectSystemAttribute{}), ...);
        }(NodeAwakeSystem{}, NodeTwoArgumentAwakeSystem{}, NodeDestroySystem{}, NotingDestroySystem<Part>{},
          NotingDestroySystem<Unmarked>{}, WatcherAddSystem{}, WatcherGetSystem{}, StoredDeserializeSystem{});
        Register(assembly);
    }

    static Ref<Node> Add(Entity& parent, std::string name) { return parent.AddChild<Node>(std::move(name)); }

    Scene& scene = ProcessScene();
};

TEST_F(EntityTest, FilesChildrenByIdAndComponentsByType)
{
    const Ref<Node> node = Add(scene, "a");
    EXPECT_EQ(scene.GetChild<Node>(node->Id), node);
    // The id exists but belongs to a Node, so asking for another type gives null.
    EXPECT_EQ(scene.GetChild<Part>(node->Id), nullptr);
    EXPECT_EQ(node->GetComponent<Part>(), nullptr);

    const Ref<Entity> part = node->AddComponent(Type::Of<Part>());
    EXPECT_EQ(node->GetComponent<Part>(), part);
    // A component shares the id of its owner, so the instance id is what tells the two apart in
    // Root.
    EXPECT_EQ(part->Id, node->Id);
    EXPECT_EQ(part->GetParent<Node>(), node);
    EXPECT_EQ(part->GetParent<Scene>(), nullptr);
    EXPECT_EQ(Root::Instance->Get(part->InstanceId()), part);
}

TEST_F(EntityTest, WakesOnlyTheSystemsOfExactlyTheArgumentTypes)
{
    const std::string name = "x";
    EXPECT_EQ(scene.AddChild<Node>(name)->name, "x");
    EXPECT_EQ(scene.AddComponent<Node>(2, name)->name, "2x");
    // 2L is a long, and no system takes a long and a string. The argument is not converted to int:
    // the entity is made without being awakened.
    EXPECT_EQ(scene.AddChild<Node>(2L, name)->name, "");
    EXPECT_EQ(scene.AddChild<Node>()->name, "");
}

TEST_F(EntityTest, RefusesAttachmentsThatMakeNoSenseAndChangesNothing)
{
    const Ref<Node> node = scene.AddChildWithId<Node>(5);
    const Ref<Part> part = node->AddComponent<Part>();
    // The twin may have the same id as its parent, since ids must differ only among the children
    // of one entity. Moving it up to the scene, where 5 is taken, is refused below.
    const Ref<Node> twin = node->AddChildWithId<Node>(5);
    // Comparing with this count at the end shows that no refused call left a new live entity
    // behind.
    const size_t live = Root::Instance->Count();

    EXPECT_THAT([&] { node->AddComponent<Part>(); },
                ThrowsText("entity already has component: Orvo::(anonymous namespace)::Part"));
    EXPECT_THAT([&] { node->AddChild(node); }, ThrowsText("cant set parent self: Node"));
    // The fresh Part is not attached to anything and so has no domain to pass on to a child.
    EXPECT_THAT([&] { MakeRef<Part>()->AddChild<Node>(); },
                ThrowsText("cant set parent because parent domain is null: Node Part"));
    EXPECT_THROW(scene.AddChildWithId<Part>(5), DuplicateKeyException);
    EXPECT_THROW(scene.AddChild(twin), DuplicateKeyException);
    // Node is the parent of twin, so this would close a circle in the tree.
    EXPECT_THROW(twin->AddChild(node), ArgumentException);
    EXPECT_THROW(node->AddComponent(Type::Of<Object>()), ArgumentException);
    // Adding a child to the parent it already has is only logged, unlike the refusals above, which
    // throw.
    scene.AddChild(node);
    EXPECT_EQ(log->TakeErrors(), Lines{"重复设置了Parent: Node parent: Scene"});

    EXPECT_EQ(Root::Instance->Count(), live);
    EXPECT_EQ(node->GetComponent<Part>(), part);
    EXPECT_EQ(node->GetChild<Node>(5), twin);
}

TEST_F(EntityTest, DisposesChildrenThenComponentsNewestFirstThenItself)
{
    const Ref<Node> top = Add(scene, "top");
    const Ref<Node> first = Add(*top, "first");
    top->AddComponent<Part>();
    top->AddComponent<Unmarked>();
    top->AddComponent<Node>(std::string{"component"});
    Add(*Add(*top, "second"), "grandchild");
    // While a child is being destroyed it can still reach its parent and its scene. After the
    // disposal the parent is null and asking for the scene throws.
    first->onDestroy = [&] {
        EXPECT_EQ(first->GetParent<Node>(), top);
        EXPECT_EQ(&SceneHelper::DomainScene(*first), &scene);
    };
    // The system of the owner runs last, when its children and components are gone.
    top->onDestroy = [&] { EXPECT_EQ(top->Children().size() + top->Components().size(), 0U); };

    top->Dispose();
    top->Dispose();
    // Children go first, newest first, and "second" takes its own child with it beforehand.
    // Components follow in the same manner, with Unmarked silent between "component" and "Part".
    // The second Dispose adds nothing.
    EXPECT_EQ(Noted(), (Lines{"grandchild", "second", "first", "component", "Part", "top"}));
    EXPECT_TRUE(first->IsDisposed());
    EXPECT_EQ(first->Parent(), nullptr);
    EXPECT_EQ(SceneHelper::DomainZone(*first), 0);
    EXPECT_THROW(std::ignore = SceneHelper::DomainScene(*first), NullReferenceException);
    EXPECT_TRUE(scene.Children().empty());
    EXPECT_EQ(Root::Instance->Count(), 1U);
}

TEST_F(EntityTest, DestroySystemsMayRearrangeTheTreeThatIsBeingDisposed)
{
    const Ref<Node> top = Add(scene, "top");
    const Ref<Node> rescued = Add(*top, "rescued");
    const Ref<Node> sibling = Add(*top, "sibling");
    Ref<Node> late;
    // The newest child is destroyed first, so it acts while the others are still waiting. It
    // removes a sibling, moves another to the scene and adds a new child to the dying parent.
    Add(*top, "meddler")->onDestroy = [&] {
        top->RemoveChild(sibling->Id);
        scene.AddChild(rescued);
        late = Add(*top, "late");
        throw Exception("and then it fails");
    };

    top->Dispose();
    // The sibling is disposed inside the call and not again later, and the late child is still
    // caught before "top" itself. The exception is logged and stops neither.
    EXPECT_EQ(Noted(), (Lines{"meddler", "sibling", "late", "top"}));
    EXPECT_FALSE(rescued->IsDisposed());
    EXPECT_EQ(log->TakeErrors(), Lines{"Orvo::Exception: and then it fails"});
}

TEST_F(EntityTest, RemovesOnlyTheComponentThatIsStored)
{
    const Ref<Node> node = Add(scene, "a");
    const Ref<Part> part = node->AddComponent<Part>();
    // This Part has the right type but belongs to the scene, so the one stored in node stays. The
    // next two calls find nothing and do nothing.
    node->RemoveComponent(scene.AddComponent<Part>());
    node->RemoveComponent<Node>();
    node->RemoveChild(1);
    EXPECT_EQ(Noted(), Lines{});

    // Disposing a component directly also takes it out of its owner.
    part->Dispose();
    EXPECT_TRUE(node->Components().empty());
    scene.RemoveComponent<Part>();
    EXPECT_EQ(Noted(), (Lines{"Part", "Part"}));
}

TEST_F(EntityTest, TellsAWatchingOwnerOfItsComponents)
{
    const Ref<Watcher> watcher = scene.AddChild<Watcher>();
    watcher->AddComponent<Unmarked>();
    // The Part moves from child of the scene to component of the watcher, which leaves the scene
    // with one child.
    watcher->AddComponent(scene.AddChild<Part>());
    watcher->GetComponent<Node>();
    // Removal looks the component up first, and that is what notes "got Unmarked"; the lookup of
    // the absent Node notes nothing.
    watcher->RemoveComponent<Unmarked>();
    EXPECT_EQ(Noted(), (Lines{"added Unmarked", "added Part", "got Unmarked"}));
    EXPECT_EQ(scene.Children().size(), 1U);
}

TEST_F(EntityTest, MemoryLastsForTheFrameOrAsLongAsItIsHeld)
{
    // The temporary Ref ends with this statement, so from here on the test holds just a plain and
    // a weak reference.
    Node& node = *Add(scene, "plain reference");
    const std::weak_ptr<Object> memory = node.weak_from_this();
    const Ref<Node> held = Add(node, "held");
    node.Dispose();
    // The fields can still be read after Dispose because the memory is kept until the frame is
    // over. Beyond that a Ref is needed, as for "held".
    EXPECT_EQ(node.name, "plain reference");
    Frame();
    EXPECT_TRUE(memory.expired());
    EXPECT_EQ(held->name, "held");
}

TEST_F(EntityTest, APooledEntityComesBackWithNewIdsAndItsOldFields)
{
    const Ref<Node> node = scene.AddChild<Node>(FromPool, std::string{"kept"});
    const int64_t id = node->Id;
    const int64_t instanceId = node->InstanceId();
    node->Dispose();
    // Creation without FromPool ignores the idle node, which is therefore still there for the next
    // call.
    EXPECT_NE(scene.AddChild<Node>(), node);

    ASSERT_EQ(scene.AddChild<Node>(FromPool), node);
    // No argument is given, so no awake system overwrites the name. Fields survive pooling and
    // must be reset by whoever relies on them.
    EXPECT_EQ(node->name, "kept");
    EXPECT_NE(node->Id, id);
    EXPECT_THAT(node->InstanceId(), testing::Not(testing::AnyOf(0, instanceId)));
    EXPECT_EQ(Root::Instance->Get(instanceId), nullptr);
}

TEST_F(EntityTest, MovingKeepsTheInstanceIdAndCarriesTheDomainDownToTheNextScene)
{
    const Ref<Scene> client = EntitySceneFactory::CreateScene(1, SceneType::Client, "Game", scene);
    const Ref<Node> node = Add(scene, "a");
    const Ref<Part> part = node->AddComponent<Part>();
    // This scene is its own domain. When node moves to the client, its component takes over zone
    // 1, but the change stops here.
    const Ref<Scene> inner = EntitySceneFactory::CreateScene(2, SceneType::Current, "Inner", node);
    const int64_t instanceId = node->InstanceId();

    client->AddChild(node);
    EXPECT_EQ(node->InstanceId(), instanceId);
    EXPECT_EQ(scene.GetChild<Node>(node->Id), nullptr);
    EXPECT_EQ(SceneHelper::DomainZone(*part), 1);
    EXPECT_EQ(inner->Domain(), inner);
}

TEST_F(EntityTest, ARestoredTreeComesAliveFromTheLeavesUp)
{
    const auto restore = [](int64_t id) {
        // MakeRef alone does not bring the entity to life; that happens when the finished tree is
        // attached to a live parent.
        const Ref<Stored> stored = MakeRef<Stored>();
        stored->Id = id;
        return stored;
    };
    const Ref<Stored> top = restore(1);
    top->RestoreChild(restore(2));
    top->RestoreComponent(restore(3));

    scene.AddChild(top);
    scene.AddChild<Stored>();
    // Children come before components and both before their owner. The Stored made by AddChild was
    // not restored, so it adds no line.
    EXPECT_EQ(Noted(), (Lines{"restored 2", "restored 3", "restored 1"}));
    EXPECT_EQ(top->GetChild<Stored>(2)->Parent(), top);
    EXPECT_FALSE(top->GetComponent<Stored>()->IsDisposed());
}

TEST_F(EntityTest, ScenesAnnounceThemselves)
{
    EXPECT_EQ(log->Take(LogCapture::Level::Info),
              Lines{fmt::format("scene create: Process Process 0 {} 0", scene.InstanceId())});
    const Ref<Scene> client = EntitySceneFactory::CreateScene(7, 99, 1, SceneType::Client, "Game", scene);
    EXPECT_EQ(scene.GetChild<Scene>(7), client);
    // Id 8 is free, so it is the instance id 99, still in use by the client, that collides. The
    // log below has no line for the refused scene.
    EXPECT_THROW(EntitySceneFactory::CreateScene(8, 99, 1, SceneType::Client, "Twin", scene),
                 DuplicateKeyException);

    client->Dispose();
    // Unlike the nodes above, a scene logs again on a second Dispose. Both lines show instance id
    // 0, as it is already cleared when the line is written.
    client->Dispose();
    EXPECT_TRUE(scene.Children().empty());
    EXPECT_EQ(log->Take(LogCapture::Level::Info),
              (Lines{"scene create: Client Game 7 99 1", "scene dispose: Client Game 7 0 1",
                     "scene dispose: Client Game 7 0 1"}));
}

TEST_F(EntityTest, RootReportsLiveEntitiesAndDisposesThemAllAtClose)
{
    // No parent is given, so this scene stands outside the tree of the process scene and close
    // must find it separately.
    const Ref<Scene> apart = EntitySceneFactory::CreateScene(4, SceneType::Robot, "Apart");
    Add(*apart, "a");
    Add(scene, "b");
    Add(scene, "c")->AddComponent<Unmarked>();
    EXPECT_EQ(
        Root::Instance->ToString(),
        "not set parent type: \n\tScene\nnot set domain type: \nEntity Count: \n\tNode: 3\n\tScene: 2\n");
    World::Close();
    EXPECT_EQ(Noted(), (Lines{"c", "b", "a"}));
}

}
}
