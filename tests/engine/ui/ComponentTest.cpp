/*
 * Checks how widgets are built from a package's component descriptions, and how they are placed,
 * found, moved and destroyed. The first test calls ReadComponents on small descriptors without
 * starting an engine. The rest use the ToolkitTest fixture, whose Start has opened Gallery in a
 * new engine before a test body runs; a test that needs a window opens Dialog on top and compares
 * what the driver reports with expected rectangles, names and counts. Two tests register
 * UIMainPackage again with a loader of their own, to watch or break the file requests that follow.
 */
#include "core/Exception.h"
#include "engine/assets/JsonNode.h"
#include "engine/ui/ToolkitTest.h"
#include "engine/ui/package/ComponentReader.h"
#include "engine/ui/widgets/TextField.h"
#include "engine/ui/widgets/pictures/Loader.h"

namespace Orvo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using ComponentTest = ToolkitTest;

// The message has to hold the source name given to JsonNode::Parse as well as the path of the
// faulty member. List entries are counted from zero: in the "when" case "pressed" is accepted as
// entry 0 and "hot" is blamed as when[1]. Where A and B contain each other, the path is that of
// the reference closing the loop, which is B's child leading back to A.
TEST(ComponentReaderTest, AFaultNamesTheFileAndTheMember)
{
    const struct {
        std::string components;
        const char* member;
        const char* reason;
    } cases[] = {
        {R"("A": {"type": "slider"})", "components.A.type", "one of panel"},
        {R"("A": {"type": "panel", "children": [{"size": 1}]})", "components.A.children[0]", "type"},
        {R"("A": {"type": "text", "pos": "here"})", "components.A.pos", ""},
        {R"("A": {"type": "text", "anchor": "left up"})", "components.A.anchor", "up"},
        {R"("A": {"type": "text", "when": ["pressed", "hot"]})", "components.A.when[1]", "one of pressed"},
        {R"("A": {"type": "text", "grow": true, "fontSize": 3e38})", "components.A.fontSize", "1000000"},
        {R"("A": {"type": "image", "image": "lost"})", "components.A.image", "lost"},
        {R"("A": {"type": "list", "item": "B"})", "components.A.item", "no component"},
        {R"("A": {"component": "A"})", "components.A.component", "contains itself"},
        {R"("A": {"type": "panel", "children": [{"component": "B"}]},
            "B": {"type": "panel", "children": [{"component": "A"}]})",
         "components.B.children[0].component", "contains itself"},
        {R"("A": {"type": "panel", "transitions": {"t": {"tracks": [{"target": "ghost"}]}}})",
         "components.A.transitions.t.tracks[0].target", "ghost"},
    };
    for (const auto& [components, member, reason] : cases) {
        const JsonNode descriptor = JsonNode::Parse(
            R"({"images": [], "sounds": [], "components": {)" + components + "}}", "Bad.bytes");
        EXPECT_THAT(
            [&] { return ReadComponents("Bad", descriptor); },
            ThrowsMessage<Exception>(AllOf(HasSubstr("Bad.bytes"), HasSubstr(member), HasSubstr(reason))));
    }
}

TEST_F(ComponentTest, ACopyTakesItsOwnMembersAndItsAnchoredChildrenFollow)
{
    EXPECT_THAT(driver->Get("Gallery/clipped").children, ElementsAre("PushButton"));
    EXPECT_EQ(driver->Get("Gallery/push").text, "Push");
    EXPECT_EQ(driver->Get("Gallery/push/icon").url, "ui://UIMainPackage/flag");
    EXPECT_EQ(driver->Get("Gallery/toggle/title").text, "Toggle");
    // The button ends at 240 + 260 = 500 and its tick at 450 + 40 = 490, so the tick keeps 10 from
    // the right edge.
    EXPECT_EQ(RectOf("Gallery/toggle/up"), (Rect{{240, 20}, {260, 80}}));
    EXPECT_EQ(RectOf("Gallery/toggle/tick"), (Rect{{450, 20}, {40, 80}}));
}

// The design size is 750 by 1334. On 750 by 1750 the extra height of 416 is split, which moves the
// box down by 208, from 500 to 708. The screen of 1500 by 3500 has the same shape at twice the
// scale, so 708 becomes 1416 and the box doubles to 800 by 600.
TEST_F(ComponentTest, AWindowFitsEachScreen)
{
    const struct {
        Screen screen;
        Rect box;
        float notchTop;
    } cases[] = {
        {{750, 1334}, {{175, 500}, {400, 300}}, 0},
        {{1000, 1334}, {{300, 500}, {400, 300}}, 0},
        {{750, 1750}, {{175, 708}, {400, 300}}, 80},
        {{1500, 3500}, {{350, 1416}, {800, 600}}, 160},
    };
    for (const auto& [screen, box, notchTop] : cases) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        Start(screen);
        ToolkitContent::Open("Dialog");
        const glm::vec2 pixels(screen.width, screen.height);
        EXPECT_EQ(RectOf("Dialog/shade"), (Rect{{0, 0}, pixels}));
        EXPECT_EQ(RectOf("Dialog/corner").End(), pixels);
        EXPECT_EQ(RectOf("Dialog/box"), box);
        EXPECT_EQ(RectOf("Dialog/notch").position.y, notchTop);
        EXPECT_TRUE(driver->Tap("Dialog/close"));
    }
}

TEST_F(ComponentTest, FindsTheNearestChildAndRefusesWhatCannotBe)
{
    Panel& dialog = ToolkitContent::Open("Dialog");
    auto& box = dialog.Child<Panel>("box");
    // At index 0 the button comes before the box's own title, so a search that went down into the
    // button first would not reach that title first.
    box.AddChildAt(dialog.Child("close"), 0);
    EXPECT_TRUE(dialog.Child("title").Parent() == Handle<Panel>(box));

    EXPECT_FALSE(dialog.FindChild<Button>("title"));
    EXPECT_FALSE(Ui().CreateObject("UIMainPackage", "Lost"));
    EXPECT_FALSE(Ui().CreateObjectFromUrl("Dialog"));
    EXPECT_THAT([&] { std::ignore = dialog.Child("lost"); }, ThrowsMessage<Exception>(HasSubstr("lost")));
    // The box lies inside the dialog, so this would make the dialog its own descendant.
    EXPECT_THROW(box.AddChild(dialog), Exception);
    EXPECT_THROW(Ui().AddPackage("Lost", ToolkitContent::LoadFile), Exception);
}

TEST_F(ComponentTest, AsksForEachFileOnceWhenItIsFirstNeeded)
{
    std::vector<std::string> asked;
    Ui().AddPackage("UIMainPackage",
                    [&](std::string_view name, std::string_view extension, UIResourceType type) {
                        asked.push_back(std::string(name).append(extension));
                        return ToolkitContent::LoadFile(name, extension, type);
                    });
    EXPECT_THAT(asked, ElementsAre("UIMainPackage.bytes"));

    ToolkitContent::Open("Dialog");
    ToolkitContent::Open("Dialog");
    driver->Tap("Dialog/close");
    driver->Tap("Dialog/close");
    // A picture that the package does not have must not lead to a file request, hence no "lost" in
    // the list below.
    At<Loader>("Dialog/icon").SetUrl("ui://UIMainPackage/lost");
    EXPECT_THAT(asked, ElementsAre("UIMainPackage.bytes", "frame.png", "flag.png", "click.wav"));
}

TEST_F(ComponentTest, AComponentThatFailsHalfwayLeavesNoWidgetBehind)
{
    Ui().AddPackage("UIMainPackage", [](std::string_view name, std::string_view extension,
                                        UIResourceType type) {
        return name == "flag" ? throw Exception("broken") : ToolkitContent::LoadFile(name, extension, type);
    });
    // Counted after the package is replaced, so that a difference can come only from the failed
    // Open. The loader lets frame.png through and throws at flag.png, when part of the dialog may
    // already exist.
    const int before = Ui().WidgetCount();
    EXPECT_THROW(ToolkitContent::Open("Dialog"), Exception);
    EXPECT_EQ(Ui().WidgetCount(), before);
}

TEST_F(ComponentTest, AHolderTakesItsObjectWithIt)
{
    auto& holder = At<Holder>("Gallery/holder");
    const Handle<SceneObject> first = ToolkitContent::MakeDisc();
    const Handle<SceneObject> second = ToolkitContent::MakeDisc();
    holder.SetContent(*first);
    holder.SetContent(*second);
    // Setting the object that is already held must not destroy it, although replacing first with
    // second does destroy first.
    holder.SetContent(*second);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    gallery->Dispose();
    EXPECT_FALSE(second);
}

}
}
