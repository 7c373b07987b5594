/*
 * Checks how a package finds, loads and forgets assets, and how the JSON reader refuses values.
 * The fixture writes an index and its files to a temporary folder, then opens a package there in
 * place of the default one. Bad entries do not stop it from opening; they come to light when they
 * are loaded, so the good ones stay usable. Load answers at once, while LoadAsync calls back in a
 * later frame unless the asset is already loaded.
 */
#include "engine/EngineFixture.h"
#include "engine/assets/types/Sprite.h"
#include "engine/assets/types/TextAsset.h"
#include "engine/scene/SceneObject.h"

namespace Orvo {
namespace {

using namespace testing;

// A package written by hand, so that it can hold what the asset build would refuse.
class PackageTest : public EngineFixture {
protected:
    PackageTest()
    {
        // This file exists beside the package, and x/../../secret.txt leads to it from Hand. The
        // entry "above" is thus refused for its path, not because the file is missing.
        content.Write("secret.txt", "secret");
        content.Write("Hand/a.txt", "first");
        content.Write("Hand/index.json", R"({
            "a": {"type": "text", "file": "a.txt"},
            "lost": {"type": "text", "file": "lost.txt"},
            "above": {"type": "text", "file": "x/../../secret.txt"},
            "rooted": {"type": "text", "file": "/etc/hostname"},
            "flat": {"type": "sprite", "size": [4, "4"], "levels": []},
            "stray": {"type": "sprite", "size": 4, "levels": [{"scale": 1, "file": "../a.png"}]}})");
        // An absolute name takes the place of the content folder.
        package = engine.Packages().CreatePackage(content.Path() / "Hand");
        package->Open();
    }

    void Request(std::string_view address, EngineObject& by)
    {
        package->LoadAsync<TextAsset>(address, by, [this](const Ref<const TextAsset>& asset) {
            loaded.push_back(asset ? asset->text : "null");
        });
    }

    TemporaryFolder content;
    SceneObject& owner = SceneObject::Create("owner");
    std::vector<std::string> loaded;
};

TEST_F(PackageTest, GivesNullForWhatIsMissingOrMistyped)
{
    EXPECT_EQ(Load<TextAsset>("a")->text, "first");
    EXPECT_FALSE(Load<TextAsset>("b"));
    // The file is there, but an address has to be listed in the index.
    EXPECT_FALSE(Load<TextAsset>("../secret.txt"));
    EXPECT_FALSE(Load<Sprite>("a"));
    EXPECT_FALSE(package->Load<TextAsset>("a").Get<Sprite>());
}

TEST_F(PackageTest, NamesTheFileAndMemberOfWhatIsMalformed)
{
    const auto fails = [](std::string_view text) { return ThrowsMessage<std::exception>(HasSubstr(text)); };
    // A listed entry that cannot be loaded throws, whereas an address that is not listed gives
    // null.
    EXPECT_THAT([&] { std::ignore = Load<TextAsset>("lost"); }, fails("Hand/lost.txt: No such file"));
    EXPECT_THAT([&] { std::ignore = Load<TextAsset>("above"); }, fails("above.file: the file is outside"));
    EXPECT_THAT([&] { std::ignore = Load<TextAsset>("rooted"); }, fails("rooted.file: the file is outside"));
    EXPECT_THAT([&] { std::ignore = Load<Sprite>("stray"); },
                fails("stray.levels[0].file: the file is outside"));
    EXPECT_THAT([&] { std::ignore = Load<Sprite>("flat"); },
                fails("index.json: flat.size[1]: expected a number"));
}

TEST_F(PackageTest, ForgetsAnAssetWhenItsLastClaimIsReleased)
{
    AssetHandle first = package->Load<TextAsset>("a");
    AssetHandle copy = first;
    AssetHandle second = package->Load<TextAsset>("a");
    // Changed while claims are still held, so the text tells later whether an asset was kept or
    // read again.
    content.Write("Hand/a.txt", "changed");

    first.Release();
    copy.Release();
    EXPECT_FALSE(copy.Get<TextAsset>());
    // This reference keeps the text alive after the last claim is released, but the package has
    // forgotten the asset by then and reads the file anew.
    const Ref<const TextAsset> kept = second.Get<TextAsset>();
    second.Release();
    EXPECT_EQ(kept->text, "first");
    EXPECT_EQ(Load<TextAsset>("a")->text, "changed");
}

TEST_F(PackageTest, FirstLoadCallsBackInALaterFrameAndALoadedAssetAtOnce)
{
    // Input comes before the frame's finished loads, yet what it asks for must wait for the next frame.
    engine.focusChanged.Add(owner, [&](bool) { Request("a", owner); });
    backend.Inject({InputEvent::Kind::FocusLost});
    RunFrames(1);
    EXPECT_THAT(loaded, IsEmpty());
    RunFrames(1);
    EXPECT_THAT(loaded, ElementsAre("first"));

    Request("a", owner);
    // No frame has run since the request, so the callback came from inside it.
    EXPECT_THAT(loaded, SizeIs(2));
}

TEST_F(PackageTest, LoadsGoOnPastAGoneOwnerABrokenAssetAndAFaultyCallback)
{
    SceneObject& gone = SceneObject::Create("gone");
    Request("a", gone);
    gone.Destroy();
    Request("lost", owner);
    package->LoadAsync<TextAsset>("b", owner,
                                  [](const Ref<const TextAsset>& asset) { std::ignore = *asset; });
    Request("a", owner);

    RunFrames(1);
    // The gone owner's callback is dropped. "lost" gives null and an error that names its file,
    // the callback for "b" faults on its null, and the last request is served all the same.
    EXPECT_THAT(loaded, ElementsAre("null", "first"));
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("lost.txt"), HasSubstr("NullReference")));
}

TEST_F(PackageTest, InitialisationOfAMissingPackageFaultsInALaterFrame)
{
    const OrvoTask<> opening = engine.Packages().CreatePackage("Absent")->InitializeOffline();
    EXPECT_FALSE(opening.IsCompleted());
    RunFrames(1);
    // The failure is kept in the task and thrown when its result is asked for, not out of the
    // frame.
    EXPECT_THAT([&] { opening.GetResult(); }, ThrowsMessage<std::exception>(HasSubstr("Absent/index.json")));
}

TEST(JsonNodeTest, RefusesValuesThatDoNotFitTheirType)
{
    // "big" is one more than the largest int, 2147483647, but fits 64 bits. The last two digits of
    // "red" are its alpha, 80 in hexadecimal or 128, and zz in "odd" is not hexadecimal.
    const JsonNode node = JsonNode::Parse(
        R"({"big": 2147483648, "half": 1.5, "minus": -1, "huge": 1e30, "red": "#ff000080", "odd": "#ff00zz"})",
        "values.json");
    EXPECT_EQ(node["big"].As<uint64_t>(), 2147483648u);
    // A single number fills the whole vector.
    EXPECT_EQ(node["half"].As<glm::vec3>(), glm::vec3(1.5f));
    EXPECT_EQ(node["red"].As<Color>(), (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_ANY_THROW(std::ignore = node["big"].As<int>());
    EXPECT_ANY_THROW(std::ignore = node["half"].As<int>());
    EXPECT_ANY_THROW(std::ignore = node["minus"].As<uint64_t>());
    EXPECT_ANY_THROW(std::ignore = node["huge"].As<float>());
    EXPECT_ANY_THROW(std::ignore = node["odd"].As<Color>());
    EXPECT_THAT([] { std::ignore = JsonNode::Parse("{", "cut.json"); },
                ThrowsMessage<std::exception>(StartsWith("cut.json: malformed JSON")));
}

}
}
