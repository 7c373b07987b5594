/*
 * Checks how lists place, reuse and scroll their items. Most tests fill the gallery's column
 * through FillColumn, send touches or wheel events at InColumn, and read the outcome from
 * Scrolled, which derives the scroll offset from where item 0 now stands. Movement after a release
 * needs time, so those tests wait on the driver before they compare, whereas the wheel is checked
 * straight after its own frame.
 */
#include "engine/ui/ToolkitTest.h"
#include "engine/ui/widgets/TextField.h"

namespace Orvo {
namespace {

using testing::ElementsAre;
using testing::Pair;
using ToolkitContent::Fill;
using enum InputEvent::Kind;

class ListTest : public ToolkitTest {
protected:
    // Twenty items of 100 with gaps of 10 and a padding of 40, seen through 400.
    static constexpr float ColumnRange = 1830;
    // With the first item at 530 and a step of 110, item 2 spans 750 to 850, so this point lies on
    // it.
    static constexpr glm::vec2 InColumn{90, 800};

    void FillColumn(int count = 20) { Fill(At<ListView>("Gallery/column"), count); }
    // Item 0 rests at 530. The result grows as the list scrolls towards its end, and is negative
    // while the list is pulled past its start.
    float Scrolled() { return 530 - RectOf("Gallery/column/0").position.y; }
};

TEST_F(ListTest, LaysItsItemsOut)
{
    const struct {
        std::string list;
        int count;
        int item;
        glm::vec2 place;
    } cases[] = {
        {"column", 3, 2, {40, 750}},     {"grid", 5, 0, {195, 520}}, {"grid", 5, 4, {305, 640}},
        {"row", 1, 0, {325, 400}},       {"row", 2, 1, {380, 400}},  {"row", 3000, 0, {20, 400}},
        {"row", 3000, 2999, {630, 400}},
    };
    for (const auto& [list, count, item, place] : cases) {
        const std::string path = "Gallery/" + list + "/" + std::to_string(item);
        SCOPED_TRACE(path + " of " + std::to_string(count));
        Fill(At<ListView>("Gallery/" + list), count);
        EXPECT_NEAR(RectOf(path).position.x, place.x, 0.01);
        EXPECT_NEAR(RectOf(path).position.y, place.y, 0.01);
    }
}

TEST_F(ListTest, ReusesItsItemsAndTakesThePoolWithIt)
{
    auto& list = At<ListView>("Gallery/row");
    const int empty = Ui().WidgetCount();
    std::vector<std::pair<int, char>> rendered;
    list.itemRenderer = [&](int index, Panel& item) {
        // The cast throws unless the data is already on the item when the renderer runs.
        rendered.emplace_back(index, std::any_cast<char>(item.data));
    };
    const Panel& first = list.AddItemFromPool('a');
    list.AddItemFromPool('b');
    const int full = Ui().WidgetCount();

    list.RemoveChildrenToPool();
    EXPECT_EQ(&list.AddItemFromPool('c'), &first);
    EXPECT_THAT(rendered, ElementsAre(Pair(0, 'a'), Pair(1, 'b'), Pair(0, 'c')));
    EXPECT_EQ(Ui().WidgetCount(), full);

    list.Dispose();
    // One item is in the list and one in the pool at this point. Both must go, and the list
    // itself, which empty had counted, accounts for the 1.
    EXPECT_EQ(Ui().WidgetCount(), empty - 1);
}

TEST_F(ListTest, ADragThatScrollsIsNotATap)
{
    const struct {
        const char* name;
        int items;
        bool locked;
        float distance;
        bool scrolls;
    } cases[] = {
        {"a drag", 20, false, 40, true},
        {"a trembling finger", 20, false, 5, false},
        {"a locked list", 20, true, 40, false},
        {"a list that fits", 3, false, 40, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Start({});
        FillColumn(test.items);
        At<ListView>("Gallery/column").scrollLocked = test.locked;
        bool clicked = false;
        At("Gallery/column/2").SetOnClick([&] { clicked = true; });

        // The longer drag ends at 760, still on item 2 if the list has not moved, so a locked list
        // gets its click.
        driver->Drag(InColumn, InColumn - glm::vec2(0, test.distance), 200);
        EXPECT_EQ(Scrolled() != 0, test.scrolls);
        EXPECT_EQ(clicked, !test.scrolls);
    }
}

TEST_F(ListTest, GlidesAfterAFlickButNotAfterAPause)
{
    FillColumn();
    Send(TouchBegin, InColumn);
    Send(TouchMove, {90, 700});
    driver->Wait(400);
    Send(TouchEnd, {90, 700});
    driver->Wait(1000);
    // The pause uses up the finger's speed, so the list stays at the 100 it was dragged.
    EXPECT_NEAR(Scrolled(), 100, 1);

    driver->Drag(InColumn, {90, 600}, 100);
    driver->Wait(3000);
    // The finger has moved the list by 100 + 200 = 300 at most; the rest is glide.
    EXPECT_GT(Scrolled(), 600);
    EXPECT_LT(Scrolled(), ColumnRange);
}

TEST_F(ListTest, GivesWayAtItsEndsAndComesBack)
{
    FillColumn();
    driver->Drag({90, 560}, {90, 1300}, 300);
    // The finger travels 740, but past its start the list follows by less than 150.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    driver->Wait(1000);
    EXPECT_EQ(Scrolled(), 0);

    driver->Drag({90, 900}, {90, 0}, 50);
    driver->Wait(2000);
    EXPECT_EQ(Scrolled(), ColumnRange);

    FillColumn(2);
    EXPECT_EQ(Scrolled(), 0) << "a list that has shrunk shows no void";
}

TEST_F(ListTest, TheWheelScrollsListsAndGrowingTextWithinTheirRange)
{
    FillColumn();
    Send(Wheel, InColumn, 1);
    EXPECT_EQ(Scrolled(), 0);
    Send(Wheel, InColumn, -100);
    EXPECT_EQ(Scrolled(), ColumnRange);
    EXPECT_TRUE(driver->Get("Gallery/column/19").reachable);
    // At the far end item 15 spans 350 to 450, above the view, and item 19 spans 790 to 890.
    EXPECT_FALSE(driver->Get("Gallery/column/15").reachable);

    At<TextField>("Gallery/story").SetText(std::string(40, '\n') + "The end.");
    Send(Wheel, {600, 600}, -100);
    EXPECT_LT(RectOf("Gallery/story").position.y, 0);
    EXPECT_NEAR(RectOf("Gallery/story").End().y, RectOf("Gallery/scroller").End().y, 0.01);
}

}
}
