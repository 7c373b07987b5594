/*
 * Divides a picture into a grid of cells and sorts them by what their pixels show: nothing, ink,
 * opaque ink, an even gradient or detail. Measure lays the grid and asks Picture about one cell
 * after another, first for its range of alpha and then, if it has ink, whether the colours at its
 * corners account for its pixels. Merged then joins neighbours, so that the lists hold fewer and
 * larger rectangles. Joining keeps the findings true, because washes are joined only along an axis
 * on which their colours do not change.
 */
#include "engine/draw/Coverage.h"

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include <algorithm>
#include <optional>

namespace Orvo {

namespace {

// A finer grid would save fewer pixels than its thin triangles cost.
constexpr int MaxCellsPerSide = 16;
constexpr int MinCellSide = 4;
// How far, of 255, a channel of a wash may be from the picture.
constexpr float WashTolerance = 2;

// Starts inside out, so that the first pixel read sets both ends. A cell without pixels keeps
// `most` at 0 and so counts as transparent.
struct AlphaRange {
    uint8_t least = 255;
    uint8_t most = 0;
};

// Reads a picture cell by cell. Filtering reaches one pixel beyond a cell, so those pixels count as well.
class Picture {
public:
    Picture(std::span<const Pixel> pixels, glm::ivec2 size) : pixels_(pixels), size_(size) {}

    [[nodiscard]] AlphaRange AlphaIn(const Rect& cell) const
    {
        const auto [start, end] = Reach(cell);
        AlphaRange range;
        for (int y = start.y; y < end.y; ++y) {
            for (int x = start.x; x < end.x; ++x) {
                range.least = std::min(range.least, At({x, y}).a);
                range.most = std::max(range.most, At({x, y}).a);
            }
        }
        return range;
    }

    // Blends the colours at the cell's four corners and compares the blend with each pixel in
    // reach. One channel that strays too far is enough to leave the cell to its texture.
    [[nodiscard]] std::optional<Wash> WashIn(const Rect& cell) const
    {
        const glm::ivec2 first = cell.position;
        const glm::ivec2 last = cell.End();
        const Wash wash{
            cell, {Between(first), Between({last.x, first.y}), Between({first.x, last.y}), Between(last)}};
        const auto [start, end] = Reach(cell);
        for (int y = start.y; y < end.y; ++y) {
            glm::vec4 expected = wash.ColorAt(glm::vec2(start.x, y) + 0.5f);
            // Along a row the blend is linear, so adding one step per pixel replaces a call of
            // ColorAt for each.
            const glm::vec4 step = wash.ColorAt(glm::vec2(start.x + 1, y) + 0.5f) - expected;
            for (int x = start.x; x < end.x; ++x, expected += step) {
                if (glm::any(
                        glm::greaterThan(glm::abs(ColorAt({x, y}) - expected), glm::vec4(WashTolerance)))) {
                    return std::nullopt;
                }
            }
        }
        return wash;
    }

private:
    [[nodiscard]] std::pair<glm::ivec2, glm::ivec2> Reach(const Rect& cell) const
    {
        return {glm::max(glm::ivec2(cell.position) - 1, 0), glm::min(glm::ivec2(cell.End()) + 1, size_)};
    }

    [[nodiscard]] const Pixel& At(glm::ivec2 place) const
    {
        return pixels_[static_cast<size_t>(place.y) * size_.x + place.x];
    }

    [[nodiscard]] glm::vec4 ColorAt(glm::ivec2 place) const
    {
        const Pixel& pixel = At(place);
        return {pixel.r, pixel.g, pixel.b, pixel.a};
    }

    // The colour where four pixels meet.
    [[nodiscard]] glm::vec4 Between(glm::ivec2 corner) const
    {
        // At the border the edge pixel stands in for its missing neighbour: in a picture 40 wide,
        // corner 0 reads column 0 twice and corner 40 reads column 39 twice.
        const glm::ivec2 before = glm::max(corner - 1, 0);
        const glm::ivec2 after = glm::min(corner, size_ - 1);
        return (ColorAt(before) + ColorAt({after.x, before.y}) + ColorAt({before.x, after.y}) +
                ColorAt(after)) /
               4.0f;
    }

    std::span<const Pixel> pixels_;
    glm::ivec2 size_;
};

Rect& AreaOf(Rect& rect)
{
    return rect;
}

Rect& AreaOf(Wash& wash)
{
    return wash.area;
}

bool IsEvenAlong(const Rect& /*rect*/, int /*axis*/)
{
    return true;
}

// Neighbouring washes share the colours of their edge, so two that are even along an axis are alike.
bool IsEvenAlong(const Wash& wash, int axis)
{
    const auto& [topLeft, topRight, bottomLeft, bottomRight] = wash.corners;
    return axis == 0 ? topLeft == topRight && bottomLeft == bottomRight
                     : topLeft == bottomLeft && topRight == bottomRight;
}

// Cells in reading order, with neighbours joined first across and then down.
template <typename Cell>
std::vector<Cell> Merged(std::vector<Cell> cells)
{
    for (const int axis : {0, 1}) {
        std::vector<Cell> joined;
        for (Cell& cell : cells) {
            const Rect& next = AreaOf(cell);
            // Edges are whole numbers, so they compare exactly. The extent across the axis must
            // match too, or the union would not be a rectangle.
            const auto before = std::ranges::find_if(joined, [&](Cell& candidate) {
                const Rect& area = AreaOf(candidate);
                return area.End()[axis] == next.position[axis] &&
                       area.position[1 - axis] == next.position[1 - axis] &&
                       area.size[1 - axis] == next.size[1 - axis] && IsEvenAlong(candidate, axis);
            });
            if (before != joined.end() && IsEvenAlong(cell, axis)) {
                AreaOf(*before).size[axis] += next.size[axis];
            } else {
                joined.push_back(cell);
            }
        }
        cells = std::move(joined);
    }
    return cells;
}

}

// A point outside the area continues the gradient, which WashIn needs for the pixels just beyond a
// cell. The area must not be empty, since its size is a divisor.
glm::vec4 Wash::ColorAt(glm::vec2 point) const
{
    const glm::vec2 fraction = (point - area.position) / area.size;
    return glm::mix(glm::mix(corners[0], corners[1], fraction.x),
                    glm::mix(corners[2], corners[3], fraction.x), fraction.y);
}

Coverage Coverage::Measure(std::span<const Pixel> pixels, glm::ivec2 size)
{
    const Picture picture(pixels, size);
    // A picture of 40 by 100 gets 10 by 16 cells. One with a side below 4 still gets one cell
    // along it.
    const glm::ivec2 counts = glm::clamp(size / MinCellSide, 1, MaxCellsPerSide);
    Coverage cells;
    float washArea = 0;
    for (int index = 0; index < counts.x * counts.y; ++index) {
        const glm::ivec2 place{index % counts.x, index / counts.x};
        // Multiplying before dividing spreads the remainder: 100 pixels in 16 cells start at 0, 6,
        // 12, 18, 25. Each cell ends where the next begins, and the last ends at the picture's
        // edge.
        const glm::ivec2 start = size * place / counts;
        const Rect cell{start, size * (place + 1) / counts - start};
        const AlphaRange alpha = picture.AlphaIn(cell);
        if (alpha.most == 0) {
            continue;
        }
        cells.ink.push_back(cell);
        if (alpha.least == 255) {
            cells.solid.push_back(cell);
        }
        if (const std::optional<Wash> wash = picture.WashIn(cell)) {
            cells.washes.push_back(*wash);
            washArea += cell.size.x * cell.size.y;
        } else {
            cells.detail.push_back(cell);
        }
    }
    Coverage coverage{size, Merged(cells.ink), Merged(cells.solid), Merged(cells.washes),
                      Merged(cells.detail)};
    // Joining does not change the total area, so the sum over single cells serves here. The lower
    // bound of 1 avoids dividing by zero when there are no washes.
    coverage.meanWashArea = washArea / std::max(static_cast<float>(coverage.washes.size()), 1.0f);
    return coverage;
}

}
