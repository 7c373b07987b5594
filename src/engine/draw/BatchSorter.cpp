/*
 * Groups triangles by paint without changing what covers what. Add finds or opens a batch, then
 * records the triangles' bounds and vertices in it, and AppendTo passes the batches on in the
 * order in which they were opened.
 */
#include "engine/draw/BatchSorter.h"

#include <algorithm>
#include <ranges>

namespace Orvo {

namespace {

// Neighbours that share an edge may overlap by a rounding error.
bool Overlap(const Rect& a, const Rect& b)
{
    constexpr float Tolerance = 0.002f;
    return std::min(a.End().x, b.End().x) - std::max(a.position.x, b.position.x) > Tolerance &&
           std::min(a.End().y, b.End().y) - std::max(a.position.y, b.position.y) > Tolerance;
}

}

bool BatchSorter::Batch::Overlaps(const Rect& area) const
{
    // The common bounds are a quick first test. They may span gaps, so the single areas decide.
    return Overlap(bounds, area) &&
           std::ranges::any_of(areas, [&](const Rect& own) { return Overlap(own, area); });
}

void BatchSorter::Add(const Paint& paint, const Rect& bounds, std::span<const DrawVertex> vertices)
{
    Batch& batch = BatchFor(paint, bounds);
    batch.bounds = batch.bounds.Union(bounds);
    batch.areas.push_back(bounds);
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
}

BatchSorter::Batch& BatchSorter::BatchFor(const Paint& paint, const Rect& bounds)
{
    // Searches from the newest batch back. After A and B, another A joins the first batch unless
    // it overlaps B, which it would then wrongly lie under.
    for (Batch& batch : std::views::reverse(batches_)) {
        if (batch.paint == paint) {
            return batch;
        }
        if (batch.Overlaps(bounds)) {
            break;
        }
    }
    return batches_.emplace_back(Batch{.paint = paint, .bounds = bounds});
}

void BatchSorter::AppendTo(DrawList& list) const
{
    for (const Batch& batch : batches_) {
        list.AddTriangles(batch.paint, batch.vertices);
    }
}

}
