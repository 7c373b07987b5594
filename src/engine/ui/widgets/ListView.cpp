#include "engine/ui/widgets/ListView.h"

#include "core/Exception.h"
#include "engine/draw/DrawList.h"
#include "engine/ui/Stage.h"

#include <algorithm>
#include <ranges>

namespace Orvo {

namespace {

// How far an item's parts, such as a glow or a token, may reach beyond it, as a share of its size.
constexpr float ItemOverhang = 0.5f;

// Columns that fit exactly still do after a parent's scaling has rounded the width.
constexpr float FitTolerance = 0.01f;

}

ListView::ListView(Stage& stage, const WidgetSpec& spec) : Panel(stage, spec), spec_(spec.list) {}

Panel& ListView::AddItemFromPool(std::any data)
{
    Panel& item = TakeFromPool();
    item.data = std::move(data);
    AddChild(item);
    // A copy runs, because the renderer may replace itself.
    if (const auto render = itemRenderer) {
        render(ChildCount() - 1, item);
    }
    return item;
}

Panel& ListView::TakeFromPool()
{
    while (!pool_.empty()) {
        const Handle<Panel> item = pool_.back().As<Panel>();
        pool_.pop_back();
        if (item) {
            return *item;
        }
    }
    const Handle<Widget> item = GetStage().CreateObjectFromUrl(spec_.itemUrl);
    if (const Handle<Panel> panel = item.As<Panel>()) {
        return *panel;
    }
    if (item) {
        item->Dispose();
    }
    throw InvalidOperationException("the item of the list \"" + name + "\" is missing or is not a panel");
}

void ListView::RemoveChildrenToPool()
{
    // Last first, so that each item comes back to the place that it had.
    const std::vector<Widget*> items = RemoveChildren();
    for (Widget* item : items | std::views::reverse) {
        item->data.reset();
        pool_.emplace_back(*item);
    }
}

void ListView::OnDisposed()
{
    Panel::OnDisposed();
    for (const Handle<Widget>& item : pool_) {
        if (item) {
            item->Dispose();
        }
    }
}

float ListView::ContentHeight() const
{
    return Panel::ContentHeight() + spec_.padding.w;
}

float ListView::InnerWidth() const
{
    return Size().x - spec_.padding.x - spec_.padding.z;
}

void ListView::LayOutChildren() const
{
    if (Children().empty()) {
        return;
    }
    switch (spec_.layout) {
    case ListLayout::Column:
        LayOutRows(1, spec_.padding.x);
        break;
    case ListLayout::Grid: {
        const float pitch = std::max(Children().front()->Size().x + spec_.gap.x, 1.0f);
        const float room = InnerWidth() + spec_.gap.x;
        const int columns = std::max(1, static_cast<int>((room + FitTolerance) / pitch));
        LayOutRows(columns, spec_.padding.x + (room - static_cast<float>(columns) * pitch) / 2);
        break;
    }
    case ListLayout::Row:
        LayOutOneRow();
        break;
    }
}

void ListView::LayOutRows(int columns, float left) const
{
    glm::vec2 place(left, spec_.padding.y);
    float rowHeight = 0;
    int column = 0;
    for (Widget* item : Children()) {
        item->position = place;
        place.x += item->Size().x + spec_.gap.x;
        rowHeight = std::max(rowHeight, item->Size().y);
        if (++column == columns) {
            place = {left, place.y + rowHeight + spec_.gap.y};
            rowHeight = 0;
            column = 0;
        }
    }
}

void ListView::LayOutOneRow() const
{
    // In doubles, because thousands of widths are added up and nearly all taken away again.
    double width = 0;
    for (const Widget* item : Children()) {
        width += item->Size().x;
    }
    const int gaps = ChildCount() - 1;
    const double gap = gaps > 0 ? std::min<double>(spec_.gap.x, (InnerWidth() - width) / gaps) : 0;

    double x = spec_.padding.x + (InnerWidth() - width - gap * gaps) / 2;
    for (Widget* item : Children()) {
        item->position = {static_cast<float>(x), spec_.padding.y};
        x += item->Size().x + gap;
    }
}

bool ListView::IsOutOfSight(const Widget& child, const DrawContext& content) const
{
    const Rect reach{-child.Size() * ItemOverhang, child.Size() * (1 + 2 * ItemOverhang)};
    return !reach.IsEmpty() &&
           (content.transform * child.LocalTransform()).Bounds(reach).Intersection(content.clip).IsEmpty();
}

}
