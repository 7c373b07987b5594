#pragma once

#include "engine/draw/DrawList.h"

namespace Orvo {

// Gathers triangles into few batches: they join an earlier batch of their paint when nothing that was added
// in between overlaps them, which leaves the picture the same.
class BatchSorter {
public:
    void Add(const Paint& paint, const Rect& bounds, std::span<const DrawVertex> vertices);
    void AppendTo(DrawList& list) const;

private:
    struct Batch {
        [[nodiscard]] bool Overlaps(const Rect& area) const;

        Paint paint;
        Rect bounds;
        std::vector<Rect> areas;
        std::vector<DrawVertex> vertices;
    };

    Batch& BatchFor(const Paint& paint, const Rect& bounds);

    std::vector<Batch> batches_;
};

}
