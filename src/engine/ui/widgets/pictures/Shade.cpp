/*
 * Covers its area with one tinted colour, leaving out the rectangle where a named sibling lies.
 * Drawing and hit testing both ask Hole() afresh, so the gap that is seen and the gap that lets
 * touches through follow the sibling together.
 */
#include "engine/ui/widgets/pictures/Shade.h"

#include "engine/draw/DrawList.h"
#include "engine/ui/package/WidgetSpec.h"
#include "engine/ui/widgets/Panel.h"

namespace Orvo {

Shade::Shade(Stage& stage, const WidgetSpec& spec)
    : Widget(stage, spec), color_(spec.color), holeName_(spec.hole)
{
}

Rect Shade::Hole() const
{
    // With no name, no such sibling or a transform that cannot be inverted, the hole is empty and
    // the shade is whole.
    const Handle<Widget> sibling = Parent() && !holeName_.empty() ? Parent()->FindChild(holeName_) : nullptr;
    const std::optional<Affine> fromParent = LocalTransform().Inverse();
    if (!sibling || !fromParent) {
        return {};
    }
    return (*fromParent * sibling->LocalTransform()).Bounds({{0, 0}, sibling->Size()}).Intersection(Area());
}

void Shade::DrawContent(DrawList& list, const DrawContext& context)
{
    const DrawContext own{context.transform, context.clip, context.tint * color_};
    const Rect hole = Hole();
    if (hole.IsEmpty()) {
        list.AddRect(Area(), own);
        return;
    }
    // The upper and lower strips take the full width and the side ones just the height of the
    // hole, so a translucent colour is nowhere laid on twice.
    const glm::vec2 rest = Size() - hole.End();
    list.AddRect({{0, 0}, {Size().x, hole.position.y}}, own);
    list.AddRect({{0, hole.position.y}, {hole.position.x, hole.size.y}}, own);
    list.AddRect({{hole.End().x, hole.position.y}, {rest.x, hole.size.y}}, own);
    list.AddRect({{0, hole.End().y}, {Size().x, rest.y}}, own);
}

Widget* Shade::HitContent(glm::vec2 point)
{
    return Hole().Contains(point) ? nullptr : Widget::HitContent(point);
}

}
