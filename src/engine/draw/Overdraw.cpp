#include "engine/draw/Overdraw.h"

#include "engine/draw/BatchSorter.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <optional>

namespace Orvo {

namespace {

// In pixels. Cutting out anything smaller costs more than drawing it.
constexpr float MinCutArea = 24 * 24;
constexpr float MinCutSide = 8;
constexpr float MinMeanWashArea = 16 * 16;

bool IsWorthCutting(const Rect& rect)
{
    return rect.size.x * rect.size.y >= MinCutArea && std::min(rect.size.x, rect.size.y) >= MinCutSide;
}

Rect Spanning(glm::vec2 a, glm::vec2 b)
{
    return {glm::min(a, b), glm::abs(b - a)};
}

// The pixels that lie wholly inside a rectangle, give or take a rounding error.
Rect WholePixels(const Rect& rect)
{
    constexpr float Tolerance = 0.01f;
    const glm::vec2 start = glm::ceil(rect.position - Tolerance);
    return {start, glm::floor(rect.End() + Tolerance) - start};
}

// Onto the grid of a rasteriser. There sums are exact, so neighbouring parts meet without a gap or an
// overlap.
glm::vec2 Snapped(glm::vec2 point)
{
    constexpr float StepsPerPixel = 256;
    return glm::round(point * StepsPerPixel) / StepsPerPixel;
}

// A piece of an item, which shows a wash or else the item's own texture.
struct Part {
    Rect area;
    const Wash* wash = nullptr;
};

// An upright rectangle of a sprite, with the way between the screen and the pixels of its texture.
class Quad {
public:
    Quad(std::span<const DrawVertex> vertices, const Coverage& coverage)
        : start_(vertices[0]), end_(vertices[2]), textureSize_(coverage.size)
    {
    }

    // A slice that stretches one line of its sprite has no way back from the texture.
    [[nodiscard]] bool SpansTexture() const { return start_.uv.x != end_.uv.x && start_.uv.y != end_.uv.y; }
    [[nodiscard]] bool IsFullStrength() const { return start_.color.a == 255; }

    // The area of the screen that one pixel of the texture fills.
    [[nodiscard]] float Magnification() const
    {
        const glm::vec2 scale = (end_.position - start_.position) / ((end_.uv - start_.uv) * textureSize_);
        return std::abs(scale.x * scale.y);
    }

    // Where it shows a rectangle of the texture. Empty when it does not.
    [[nodiscard]] Rect Showing(const Rect& texels) const
    {
        const auto place = [&](glm::vec2 texel) {
            const glm::vec2 fraction = (texel / textureSize_ - start_.uv) / (end_.uv - start_.uv);
            return Snapped(glm::mix(start_.position, end_.position, glm::clamp(fraction, 0.0f, 1.0f)));
        };
        return Spanning(place(texels.position), place(texels.End()));
    }

    [[nodiscard]] std::array<DrawVertex, 6> Triangles(const Part& part) const
    {
        const Rect& area = part.area;
        const DrawVertex first = VertexAt(area.position, part.wash);
        const DrawVertex opposite = VertexAt(area.End(), part.wash);
        return {first,    VertexAt({area.End().x, area.position.y}, part.wash), opposite, first,
                opposite, VertexAt({area.position.x, area.End().y}, part.wash)};
    }

private:
    [[nodiscard]] DrawVertex VertexAt(glm::vec2 position, const Wash* wash) const
    {
        const glm::vec2 fraction = (position - start_.position) / (end_.position - start_.position);
        const glm::vec2 uv = glm::clamp(glm::mix(start_.uv, end_.uv, fraction), 0.0f, 1.0f);
        const Pixel tint = start_.color;
        if (!wash) {
            return {position, tint, uv};
        }
        const glm::vec4 tinted =
            wash->ColorAt(uv * textureSize_) * glm::vec4(tint.r, tint.g, tint.b, tint.a) / 255.0f;
        const glm::vec<4, uint8_t> color = glm::clamp(tinted + 0.5f, 0.0f, 255.0f);
        return {position, {color.r, color.g, color.b, color.a}, uv};
    }

    DrawVertex start_;
    DrawVertex end_;
    glm::vec2 textureSize_;
};

std::vector<Part> InkOf(const Quad& quad, const Coverage& coverage)
{
    std::vector<Part> parts;
    const auto add = [&](const Rect& texels, const Wash* wash) {
        if (const Rect area = quad.Showing(texels); !area.IsEmpty()) {
            parts.push_back({area, wash});
        }
    };
    const bool useWashes = coverage.meanWashArea * quad.Magnification() >= MinMeanWashArea;
    if (useWashes) {
        for (const Wash& wash : coverage.washes) {
            add(wash.area, &wash);
        }
    }
    for (const Rect& texels : useWashes ? coverage.detail : coverage.ink) {
        add(texels, nullptr);
    }
    return parts;
}

// Replaces each part by what the cover leaves of it: up to four rectangles.
void CutOut(std::vector<Part>& parts, const Rect& cover)
{
    for (size_t index = parts.size(); index-- > 0;) {
        const auto [area, wash] = parts[index];
        const Rect hole = area.Intersection(cover);
        if (hole != area && (wash || !IsWorthCutting(hole))) {
            continue;
        }
        parts.erase(parts.begin() + static_cast<ptrdiff_t>(index));
        for (const Rect& rest :
             {Spanning(area.position, {area.End().x, hole.position.y}),
              Spanning({area.position.x, hole.End().y}, area.End()),
              Spanning({area.position.x, hole.position.y}, {hole.position.x, hole.End().y}),
              Spanning({hole.End().x, hole.position.y}, {area.End().x, hole.End().y})}) {
            if (!rest.IsEmpty()) {
                parts.push_back({rest, wash});
            }
        }
    }
}

// An item that can still be seen: its parts, or without a quad the whole of it.
struct Survivor {
    const DrawBatch* item;
    std::optional<Quad> quad;
    std::vector<Part> parts;
};

// Cuts an item by the covers above it, and adds those that it makes itself.
Survivor Trim(const DrawBatch& item, const Quad& quad, const Coverage& coverage, std::vector<Rect>& covers)
{
    std::vector<Part> parts = InkOf(quad, coverage);
    for (const Rect& cover : covers) {
        if (!cover.Intersection(item.bounds).IsEmpty()) {
            CutOut(parts, cover);
        }
    }
    for (const Rect& solid : coverage.solid) {
        if (const Rect cover = WholePixels(quad.Showing(solid));
            quad.IsFullStrength() && IsWorthCutting(cover)) {
            covers.push_back(cover);
        }
    }
    return {&item, quad, std::move(parts)};
}

}

void TrimOverdraw(const DrawList& list, const std::function<const Coverage&(const Paint&)>& coverageOf,
                  DrawList& trimmed)
{
    const auto verticesOf = [&](const DrawBatch& item) {
        return list.Vertices().subspan(item.first, item.count);
    };

    // From the top down.
    std::vector<Survivor> survivors;
    std::vector<Rect> covers;
    for (size_t index = list.Items().size(); index-- > 0;) {
        const DrawBatch& item = list.Items()[index];
        if (std::ranges::any_of(covers, [&](const Rect& cover) { return cover.Contains(item.bounds); })) {
            continue;
        }
        survivors.push_back({.item = &item});
        if (item.upright && item.paint.sprite && IsWorthCutting(item.bounds)) {
            const Coverage& coverage = coverageOf(item.paint);
            if (const Quad quad(verticesOf(item), coverage); quad.SpansTexture()) {
                survivors.back() = Trim(item, quad, coverage, covers);
            }
        }
    }

    BatchSorter sorter;
    std::ranges::reverse(survivors);
    for (const auto& [item, quad, parts] : survivors) {
        if (!quad) {
            sorter.Add(item->paint, item->bounds, verticesOf(*item));
            continue;
        }
        for (const Part& part : parts) {
            sorter.Add(part.wash ? Paint{} : item->paint, part.area, quad->Triangles(part));
        }
    }
    trimmed.Reset(list.OutputSize());
    sorter.AppendTo(trimmed);
}

}
