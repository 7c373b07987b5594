#include "engine/scene/view/SceneView.h"

#include "engine/assets/types/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/renderers/Renderer.h"

#include <glm/common.hpp>

#include <algorithm>
#include <tuple>

namespace Orvo {

namespace {

// Two pictures whose corners are this close, in pixels of the output, lie on the same spot.
constexpr float SameSpot = 0.25f;

struct Cover {
    const Sprite* sprite;
    Color color;
    Affine transform;

    [[nodiscard]] bool Hides(const Cover& other) const
    {
        if (sprite != other.sprite) {
            return false;
        }
        const glm::vec2 error = glm::abs(transform.origin - other.transform.origin) +
                                glm::abs(transform.x - other.transform.x) * (sprite->size.x / 2) +
                                glm::abs(transform.y - other.transform.y) * (sprite->size.y / 2);
        return error.x <= SameSpot && error.y <= SameSpot && color == other.color;
    }
};

}

void SceneView::AddTree(const SceneObject& root)
{
    Visit(root, {Pose{}, world_});
}

void SceneView::Visit(const SceneObject& object, const Placement& parent)
{
    if (!object.IsActiveInHierarchy() || object.alpha <= 0) {
        return;
    }
    Placement placement{parent.pose * object.LocalPose(), parent.world};
    placement.world.tint.a *= std::min(object.alpha, 1.0f);
    for (const auto& attachment : object.attachments_) {
        attachment->Show(*this, placement);
    }
    for (const auto& child : object.children_) {
        Visit(*child, placement);
    }
}

void SceneView::Add(const Renderer& renderer, const Placement& placement)
{
    items_.push_back({&renderer, placement});
}

void SceneView::Draw(DrawList& list)
{
    std::vector<const Item*> order;
    order.reserve(items_.size());
    for (const Item& item : items_) {
        order.push_back(&item);
    }
    // The items lie in tree order, so their addresses break ties.
    std::ranges::sort(order, {}, [](const Item* item) {
        return std::tuple(item->renderer->sortingOrder, -item->placement.pose.origin.z, item);
    });
    for (const Item* item : WithoutCovered(order)) {
        item->renderer->Draw(list, item->placement);
    }
}

// Of a pile of like cards only the top one is drawn: the rest would cost time, and their soft shadows would
// add up to a hard one. Two piles interleave in depth, so a twin is looked for among all that lies above.
std::vector<const SceneView::Item*> SceneView::WithoutCovered(const std::vector<const Item*>& items)
{
    std::vector<const Item*> seen;
    std::vector<Cover> covers;
    for (size_t index = items.size(); index-- > 0;) {
        const Item& item = *items[index];
        if (const Sprite* sprite = item.renderer->PlainSprite()) {
            const DrawContext context = item.placement.Flat(item.renderer->color);
            const Cover cover{sprite, context.tint, context.transform};
            if (std::any_of(covers.rbegin(), covers.rend(),
                            [&](const Cover& above) { return above.Hides(cover); })) {
                continue;
            }
            covers.push_back(cover);
        }
        seen.push_back(&item);
    }
    std::ranges::reverse(seen);
    return seen;
}

}
