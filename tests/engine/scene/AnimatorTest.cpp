/*
 * Runs animation clips on scene objects and checks what they leave on the objects and in the draw
 * list. Time passes through RunFrames, sixty frames to the second, so frame counts stand for exact
 * clip times. The last test runs no frames: it reads broken templates and checks what the error
 * says.
 */
#include "engine/scene/attachments/Animator.h"

#include "core/Exception.h"
#include "engine/scene/SceneTest.h"
#include "engine/scene/templates/ObjectDescription.h"

namespace Orvo {
namespace {

using AnimatorTest = SceneTest;

TEST_F(AnimatorTest, TheDefaultClipAndABurstRestartOnBecomingActive)
{
    SceneObject& shelf = SceneObject::Create("shelf");
    SceneObject& banner = SceneObject::Instantiate(Showcase<Prefab>("Banner"));
    banner.SetParent(shelf);
    const SceneObject& card = banner.Child("arm").Child("card");

    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        // On the second pass no frame has run since SetActive(true), so becoming active must
        // itself put the card back at the start of the clip.
        EXPECT_EQ(card.localPosition.x, -2);
        RunFrames(15);
        EXPECT_NEAR(card.localPosition.x, -1, 1e-4);
        EXPECT_EQ(DrawAlone(shelf).Items().size(), 1);
        RunFrames(30);
        EXPECT_EQ(DrawAlone(shelf).Items().size(), 1 + 5);
        RunFrames(60);
        EXPECT_EQ(card.localPosition.x, 2);
        EXPECT_EQ(DrawAlone(shelf).Items().size(), 1);

        shelf.SetActive(false);
        RunFrames(5);
        // The banner's own active flag was never cleared; its inactive parent alone must keep it
        // from being drawn.
        EXPECT_TRUE(DrawAlone(banner).Items().empty());
        shelf.SetActive(true);
    }
}

TEST_F(AnimatorTest, AStateLoopsAndItsAlphaMultipliesDownTheTree)
{
    SceneObject& banner = SceneObject::Instantiate(Showcase<Prefab>("Banner"));
    auto& animator = banner.Get<Animator>();
    animator.Play("blink");
    // A refused state must leave the running one in place.
    EXPECT_THROW(animator.Play("unknown"), Exception);
    EXPECT_EQ(animator.State(), "blink");

    RunFrames(60 + 36);
    // Red and alpha both stand at 51, a fifth of 255, so the vertex colour carries the alpha in
    // its colour channels too.
    EXPECT_EQ(DrawAlone(banner).Vertices().front().color, (Pixel{51, 0, 0, 51}));

    banner.Child("arm").Destroy();
    RunFrames(2);
    banner.Destroy();
    RunFrames(2);
}

TEST_F(AnimatorTest, WithoutADefaultAClipWaitsWhileInactiveAndEndsOnTime)
{
    const JsonNode clips = JsonNode::Parse(
        R"({"clips": {"fade": {"tracks": [{"property": "alpha", "keys": [[0, 0], [0.5, 1]]}]}}})", "clips");
    SceneObject& card = SceneObject::Create("card");
    auto& animator = card.Add<Animator>();
    animator.animations = MakeRef<AnimationSet>(AnimationSet::Read(clips, {}));
    animator.Play("fade");
    // 15 frames before the pause and 14 after it make 29 of the 30 in half a second. The 60
    // inactive ones must not count, or alpha would already be 1.
    RunFrames(15);
    card.SetActive(false);
    RunFrames(60);
    card.SetActive(true);
    RunFrames(14);
    EXPECT_NEAR(card.alpha, 29.0 / 30, 1e-4);
    RunFrames(1);
    EXPECT_EQ(card.alpha, 1);
}

TEST_F(AnimatorTest, AMalformedTemplateNamesTheMember)
{
    // The text is spliced in as it is, so one argument may hold two tracks, as the case that
    // expects tracks[1] does.
    const auto withTrack = [](const std::string& track) {
        return R"({"animator": {"clips": {"a": {"tracks": [)" + track + "]}}}}";
    };
    // Each pair holds a template and the member its error must name. Key times may not fall, so
    // 0.5 after 1 is blamed on keys[1]. The second particle case would keep 9000 * 60 = 540000
    // alive at once.
    const std::pair<std::string, std::string> cases[] = {
        {withTrack(R"({"target": "nobody", "property": "alpha", "keys": [[0, 1]]})"), "target"},
        {withTrack(R"({"property": "smell", "keys": [[0, 1]]})"), "property"},
        {withTrack(R"({"property": "alpha", "keys": []})"), "keys"},
        {withTrack(R"({"property": "alpha", "keys": [[1, 0], [0.5, 1]]})"), "keys[1]"},
        {withTrack(R"({"property": "alpha", "keys": [[0]]})"), "keys[0]"},
        {withTrack(
             R"({"property": "active", "keys": [[0, false]]}, {"property": "active", "keys": [[0, true]]})"),
         "tracks[1]"},
        {R"({"animator": {"default": "none"}})", "default"},
        {R"({"children": [{"sprite": {"image": "Showcase/none"}}]})", "image"},
        {R"({"cube": {"faces": ["Showcase/card"]}})", "faces"},
        {R"({"particles": {"image": "Showcase/card", "burst": 2000000000}})", "particles"},
        {R"({"particles": {"image": "Showcase/card", "rate": 9000, "life": 60}})", "particles"},
        {R"({"camera": {"size": 0}})", "size"},
    };
    for (const auto& [json, member] : cases) {
        const JsonNode node = JsonNode::Parse(json, "Bad.prefab.json");
        EXPECT_THAT([&] { std::ignore = ObjectDescription::Read(node, *engine.Packages().Builtin()); },
                    testing::ThrowsMessage<Exception>(
                        testing::AllOf(testing::HasSubstr("Bad.prefab.json"), testing::HasSubstr(member))))
            << json;
    }
}

}
}
