/*
 * Checks how scene objects are parented, destroyed, carried between scenes and stepped.
 * Destruction has two stages here: handles turn false at once, while plain references stay usable
 * until the frame ends, and several tests work in that gap. Probe behaviours write into one shared
 * list, which a test empties before or between frames to compare the order of calls.
 */
#include "core/Exception.h"
#include "engine/scene/SceneTest.h"
#include "engine/scene/attachments/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"

#include <utility>

namespace Orvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Writes down its steps, and does what the test asks in its update.
class Probe : public Behaviour {
public:
    // Shared by all probes, so that the order between different objects shows. It outlives a test,
    // which is why MakeProbes clears it.
    static inline std::vector<std::string> steps;

    void Configure(const JsonNode& settings) override { settings.Read("label", label); }
    void Awake() override { steps.push_back(label + " wakes over " + std::to_string(Owner().ChildCount())); }
    void LateUpdate() override { steps.push_back(label + " late"); }
    void OnApplicationQuit() override { steps.push_back(label + " quits"); }

    void Update() override
    {
        steps.push_back(label + " updates");
        // The action is moved out before it runs, so it runs once even if it throws, and it stays
        // alive in the local while it destroys this probe's owner.
        if (const auto action = std::exchange(once, nullptr)) {
            action();
        }
    }

    std::string label = "added";
    std::function<void()> once;
};

class SceneGraphTest : public SceneTest {
protected:
    SceneObject& MakeProbes()
    {
        Probe::steps.clear();
        // The name must be registered before the prefab that uses it is instantiated.
        Scenes().RegisterBehaviour<Probe>("Probe");
        return SceneObject::Instantiate(Showcase<Prefab>("Probes"));
    }

    // Leaves the list empty, so the next check sees only newer steps.
    static std::vector<std::string> TakeSteps() { return std::exchange(Probe::steps, {}); }
};

TEST_F(SceneGraphTest, MoveUnderKeepsTheWorldTransformAndSetParentTheLocalOne)
{
    SceneObject& from = SceneObject::Create("from");
    from.localPosition = {1, 2, 3};
    from.localScale = glm::vec3(2);
    from.SetLocalRotation({0, 0, 90});
    SceneObject& to = SceneObject::Create("to");
    to.localPosition = {-4, 0, 1};
    to.localScale = glm::vec3(0.5f);
    to.SetLocalRotation({20, 130, -40});

    SceneObject& card = SceneObject::Create("card");
    card.localPosition = {1, 0, 0};
    card.SetLocalRotation({90, 10, 30});
    card.SetParent(from);
    // The card's local (1, 0, 0) is doubled to (2, 0, 0), turned 90 degrees about z to (0, 2, 0)
    // and moved by (1, 2, 3), which gives (1, 4, 3).
    EXPECT_THAT(card.WorldPosition(), IsNear(glm::vec3(1, 4, 3)));

    const Pose before = card.WorldPose();
    card.MoveUnder(to);
    EXPECT_EQ(card.Parent(), Handle<SceneObject>(to));
    EXPECT_EQ(from.ChildCount(), 0);
    // A matching origin alone would miss an error in rotation or scale, so two more points are
    // compared.
    for (const glm::vec3 point : {glm::vec3(0), glm::vec3(1, 0, 0), glm::vec3(0, 1, 1)}) {
        EXPECT_THAT(card.WorldPose().Apply(point), IsNear(before.Apply(point)));
    }

    const glm::vec3 local = card.localPosition;
    // A scale of zero cannot be inverted, so no local position could keep the world one; MoveUnder
    // then leaves the local position as it was.
    from.localScale = glm::vec3(0);
    card.MoveUnder(from);
    EXPECT_EQ(card.localPosition, local);
}

TEST_F(SceneGraphTest, RefusesWhatCannotBeDone)
{
    SceneObject& top = SceneObject::Create("top");
    SceneObject& below = Child(Child(top));

    EXPECT_THROW(top.SetParent(top), Exception);
    EXPECT_THROW(top.MoveUnder(below), Exception);
    EXPECT_FALSE(top.Parent());
    // The top object has a single child, so 0 is its only valid index.
    EXPECT_THROW(std::ignore = top.ChildAt(1), Exception);
    EXPECT_THROW(std::ignore = top.Child("nobody"), Exception);
    EXPECT_THAT([&] { std::ignore = top.Get<Camera>(); }, ThrowsMessage<Exception>(HasSubstr("Camera")));
    EXPECT_THROW(SceneObject::Instantiate(nullptr), Exception);
}

TEST_F(SceneGraphTest, TearDownMayTouchWhatTheSameFrameDestroyed)
{
    SceneObject& table = SceneObject::Create("table");
    const int objectsBefore = Scenes().ObjectCount();
    SceneObject& hand = Child(table);
    SceneObject& card = Child(hand, "card");
    const Handle<SpriteRenderer> face = card.Add<SpriteRenderer>();
    const Handle<SceneObject> chip = Child(table);

    hand.Destroy();
    // From here to the end of the frame the destroyed objects take calls without throwing, and
    // none of the calls may bring them back. A second Destroy is one of them.
    hand.Destroy();
    card.MoveUnder(table);
    card.SetActive(true);
    card.KeepAcrossScenes();
    Scenes().Lend(card);
    // Child throws when it finds nothing, so this also shows that MoveUnder did not take the dead
    // card out of the hand.
    hand.Child("card").Get<SpriteRenderer>().sortingOrder = 1;
    // A tween of no length would complete on the next frame, but its target is already gone.
    Tweens::LocalMove(card, {1, 1, 1}, 0).OnComplete([] { FAIL(); });
    const Handle<Probe> late = card.Add<Probe>();
    // Moving a live object under a destroyed one destroys it too, so the count falls back to the
    // table and what was there before it.
    chip->SetParent(hand);

    EXPECT_FALSE(chip || face || late || card.IsActiveInHierarchy());
    EXPECT_EQ(Scenes().ObjectCount(), objectsBefore);
    RunFrames(1);
    EXPECT_EQ(engine.Tweens().Count(), 0);
    // Once the frame is over the handles throw on use instead of reaching a dead object.
    EXPECT_ANY_THROW(chip->SetActive(true));
    EXPECT_ANY_THROW(face->sortingOrder = 0);
    EXPECT_ANY_THROW(late->Awake());
}

TEST_F(SceneGraphTest, ALoadWhoseObjectIsGoneIsDropped)
{
    SceneObject& gone = SceneObject::Create("gone");
    SceneObject& staying = SceneObject::Create("staying");
    for (SceneObject* object : {&gone, &staying}) {
        engine.Packages().Builtin()->LoadAsync<Sprite>(
            "Showcase/card", *object,
            [object](Ref<const Sprite> sprite) { object->Add<SpriteRenderer>().sprite = std::move(sprite); });
    }
    gone.Destroy();
    // The callbacks hold raw pointers. With the retired objects released before the loads finish,
    // calling back for the gone one would use a dangling pointer.
    EngineObject::ReleaseRetired();
    RunFrames(2);
    EXPECT_THAT(DrawnSprites(staying), ElementsAre("card"));
}

TEST_F(SceneGraphTest, BehavioursWakeOnceBuiltAndStepWhileActive)
{
    SceneObject& probes = MakeProbes();
    EXPECT_THAT(TakeSteps(), ElementsAre("first wakes over 1", "second wakes over 0"));
    RunFrames(1);
    // All updates come before the first late update, and the parent steps before its child.
    EXPECT_THAT(TakeSteps(), ElementsAre("first updates", "second updates", "first late", "second late"));

    probes.SetActive(false);
    RunFrames(1);
    engine.Quit();
    // Nothing stepped in the inactive frame, yet quitting still reaches inactive behaviours.
    EXPECT_THAT(TakeSteps(), ElementsAre("first quits", "second quits"));
}

TEST_F(SceneGraphTest, ABehaviourMayFaultDestroyItselfAndAddOthers)
{
    SceneObject& probes = MakeProbes();
    // Takes the child out from under the probes, so it survives their destruction below.
    probes.Child("child").KeepAcrossScenes();
    probes.Get<Probe>().once = [&] {
        probes.Destroy();
        SceneObject::Create("new").Add<Probe>();
        throw Exception("on purpose");
    };
    TakeSteps();
    RunFrames(1);
    EXPECT_EQ(console.TakeErrors().size(), 1);
    // The new probe wakes inside the running update but gets its own first update only in a later
    // frame, though it already takes part in this frame's late updates. The destroyed one has no
    // late step.
    EXPECT_THAT(TakeSteps(), ElementsAre("first updates", "added wakes over 0", "second updates",
                                         "second late", "added late"));
}

TEST_F(SceneGraphTest, ANewSceneReplacesAllThatIsNeitherKeptNorLent)
{
    Scenes().LoadScene("Showcase");
    const Handle<Camera> oldCamera = Scenes().MainCamera();
    const Handle<SceneObject> kept = Child(SceneObject::Create("dropped"));
    kept->KeepAcrossScenes();
    const Handle<SceneObject> lent = SceneObject::Create("lent");
    Scenes().Lend(*lent);

    const int objects = Scenes().ObjectCount();
    EXPECT_THROW(Scenes().LoadScene("Missing"), Exception);
    EXPECT_THAT([] { Scenes().LoadScene("Unregistered"); },
                ThrowsMessage<Exception>(HasSubstr("behaviours")));
    // A load that fails must leave the current scene whole.
    EXPECT_EQ(Scenes().ObjectCount(), objects);

    Scenes().LoadSceneAsync("Showcase").Coroutine();
    // The old scene stays until a frame has run.
    EXPECT_TRUE(oldCamera);
    RunFrames(1);
    EXPECT_FALSE(oldCamera || Scenes().Find("dropped"));
    EXPECT_TRUE(kept && lent && Scenes().MainCamera());
    // The same scene comes back with as many objects as it lost, so only "dropped" is missing from
    // the count.
    EXPECT_EQ(Scenes().ObjectCount(), objects - 1);
}

}
}
