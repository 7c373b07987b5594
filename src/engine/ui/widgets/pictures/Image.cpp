/*
 * Turns a sprite, a fit and a fill into the rectangles or the fan of triangles that the draw list
 * takes. Fit() first picks the area in the widget and the part of the sprite. A partial radial
 * fill then goes to DrawSector(); anything else is cut into three slices along each axis, snapped
 * to pixels, shortened to the filled share and drawn slice by slice. Positions in the widget and
 * in the sprite are kept in pairs throughout, so each step must change both alike or the picture
 * is distorted.
 */
#include "engine/ui/widgets/pictures/Image.h"

#include "core/log/Log.h"
#include "engine/draw/DrawList.h"
#include "engine/ui/Stage.h"

#include <fmt/format.h>
#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Orvo {

namespace {

// Where a picture goes, and which part of the sprite it is.
struct Framing {
    Rect area;
    Rect uv = DrawList::WholeSprite;
};

// Where the three slices along one axis begin and end, in the widget and in the sprite.
struct Cuts {
    std::array<float, 4> at;
    std::array<float, 4> uv;
};

// For a square picture of 50 in a box of 200 by 100 the ratios are 4 and 2. Contain takes the
// smaller, which gives a square of 100 at (50, 0). Cover divides by the larger, which gives the
// part (1, 0.5): the full width and the middle half of the height, from 0.25 on. Stretch takes the
// whole sprite.
Framing Fit(glm::vec2 box, glm::vec2 picture, ImageFit fit)
{
    const glm::vec2 ratio = box / picture;
    if (fit == ImageFit::Contain) {
        const glm::vec2 size = picture * std::min(ratio.x, ratio.y);
        return {{(box - size) / 2.0f, size}};
    }
    const glm::vec2 part = fit == ImageFit::Cover ? ratio / std::max(ratio.x, ratio.y) : glm::vec2(1);
    return {{{0, 0}, box}, {(1.0f - part) / 2.0f, part}};
}

// A box too small for the borders shrinks them alike along both axes, so that round corners stay round.
glm::vec4 FitBorder(glm::vec4 border, glm::vec2 box)
{
    const glm::vec2 needed(border.x + border.z, border.y + border.w);
    // The larger of the two as divisor keeps the share at 1 or below, so borders never grow. Two
    // borders of 30 in a width of 40 give 2/3, and each becomes 20.
    const glm::vec2 share = box / glm::max(needed, box);
    return border * std::min(share.x, share.y);
}

Cuts Cut(const Framing& framing, int axis, glm::vec4 border, glm::vec4 uvBorder)
{
    const auto edges = [axis](const Rect& rect, glm::vec4 inset) {
        const float start = rect.position[axis];
        const float end = rect.End()[axis];
        // The border holds the near insets of both axes first and the far ones after them, hence
        // the step of 2. Insets of 10 and 20 on a length of 100 cut at 0, 10, 80 and 100.
        return std::array{start, start + inset[axis], end - inset[axis + 2], end};
    };
    return {edges(framing.area, border), edges(framing.uv, uvBorder)};
}

// Moves the cuts onto whole pixels of the output, where slices and neighbouring tiles meet without a seam.
// What is thinner than a pixel is left alone, or it could vanish.
void Snap(Cuts& cuts, float scale, float origin)
{
    if (std::abs(scale * (cuts.at.back() - cuts.at.front())) >= 1) {
        for (float& cut : cuts.at) {
            // The origin takes part in the rounding because the place in the output must be whole,
            // not the length. It is taken off again, as drawing applies the transform once more.
            cut = (std::round(cut * scale + origin) - origin) / scale;
        }
    }
}

// Drops whatever lies beyond a share of the whole length.
void Shorten(Cuts& cuts, float share)
{
    const float end = std::lerp(cuts.at.front(), cuts.at.back(), share);
    // The loop needs the uncut positions to measure each slice. With cuts at 0, 10, 90 and 100 and
    // a share of 0.5, the end is 50: the middle slice keeps (50 - 10) / 80, or half, of its sprite
    // part, and the last one shrinks to nothing at 50.
    const Cuts whole = cuts;
    for (size_t index = 1; index < cuts.at.size(); ++index) {
        const float start = whole.at[index - 1];
        if (whole.at[index] > end) {
            const float kept = end > start ? (end - start) / (whole.at[index] - start) : 0;
            cuts.at[index] = end;
            cuts.uv[index] = std::lerp(cuts.uv[index - 1], whole.uv[index], kept);
        }
    }
}

void DrawSlices(DrawList& list, const DrawContext& context, const Sprite& sprite, Material material,
                const Cuts& across, const Cuts& down)
{
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto slice = [&](const auto& xs, const auto& ys) {
                return Rect{{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
            };
            if (const Rect area = slice(across.at, down.at); !area.IsEmpty()) {
                list.AddSprite(sprite, area, context, material, slice(across.uv, down.uv));
            }
        }
    }
}

// A fan from the centre, clockwise from the top. It has a spoke at every eighth of a turn, and so at every
// corner.
void DrawSector(DrawList& list, const DrawContext& context, const Sprite& sprite, Material material,
                const Framing& framing, float share)
{
    constexpr int Spokes = 8;
    const auto vertex = [&](glm::vec2 fromCentre) {
        return MeshVertex{framing.area.Centre() + fromCentre * framing.area.size,
                          framing.uv.Centre() + fromCentre * framing.uv.size, Color()};
    };
    std::vector<MeshVertex> vertices{vertex({0, 0}), vertex({0, -0.5f})};
    std::vector<int> indices;
    // A share of 0.3 covers 2.4 eighths and so takes three triangles, the last of which stops at
    // 0.3 and not at 3/8.
    for (int spoke = 1; static_cast<float>(spoke - 1) < share * Spokes; ++spoke) {
        const float angle =
            std::min(static_cast<float>(spoke) / Spokes, share) * 2 * std::numbers::pi_v<float>;
        const glm::vec2 direction(std::sin(angle), -std::cos(angle));
        // Dividing by the longer coordinate moves the point from the circle to the edge of the
        // box: an eighth of a turn lands on (0.5, -0.5), the top right corner.
        vertices.push_back(vertex(direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y))));
        indices.insert(indices.end(), {0, spoke, spoke + 1});
    }
    list.AddMesh(&sprite, vertices, indices, context, material);
}

}

Image::Image(Stage& stage, const WidgetSpec& spec)
    : Widget(stage, spec), fillAmount(spec.fillAmount), color_(spec.color), style_(spec.imageStyle)
{
    SetUrl(spec.imageUrl);
    // Only the constructor takes the size from the sprite, so a picture set later is fitted into
    // the size that is there.
    if (!spec.size && sprite_) {
        SetSize(sprite_->size);
    }
}

void Image::SetUrl(std::string_view url)
{
    url_ = url;
    sprite_ = GetStage().FindImage(url_);
    if (!sprite_ && !url_.empty()) {
        Log::Warning(fmt::format(R"(There is no image "{}" for "{}")", url_, name));
    }
}

void Image::SetSprite(Ref<const Sprite> sprite)
{
    url_.clear();
    sprite_ = std::move(sprite);
}

void Image::DrawContent(DrawList& list, const DrawContext& context)
{
    const float share = style_.fill == ImageFill::None ? 1 : std::min(fillAmount, 1.0f);
    // A fill amount that is not a number passes through std::min and would fail the comparison
    // with 0, so it is tested by itself.
    if (!sprite_ || Area().IsEmpty() || std::isnan(share) || share <= 0) {
        return;
    }
    DrawContext own{context.transform, context.clip, context.tint * color_};
    if (style_.flipX) {
        // Sends x to width - x before the outer transform applies, so a partial fill along the
        // width runs from the right as well.
        own.transform = own.transform * Affine{{-1, 0}, {0, 1}, {Size().x, 0}};
    }
    const Material material = style_.additive ? Material::Additive : Material::Plain;
    const Framing framing = Fit(Size(), sprite_->size, style_.fit);
    if (style_.fill == ImageFill::Radial && share < 1) {
        DrawSector(list, own, *sprite_, material, framing, share);
        return;
    }

    // Without a border the outer slices are empty and the middle one is the whole picture.
    const glm::vec4 border = style_.fit == ImageFit::Stretch ? sprite_->border : glm::vec4(0);
    const glm::vec4 uvBorder = border / glm::vec4(sprite_->size, sprite_->size);
    const glm::vec4 drawnBorder = FitBorder(border, Size());
    Cuts across = Cut(framing, 0, drawnBorder, uvBorder);
    Cuts down = Cut(framing, 1, drawnBorder, uvBorder);
    // Under rotation or skew a cut is no longer a line along the pixels, and one axis could not be
    // rounded without the other.
    if (const Affine& toOutput = own.transform; toOutput.x.y == 0 && toOutput.y.x == 0) {
        Snap(across, toOutput.x.x, toOutput.origin.x);
        Snap(down, toOutput.y.y, toOutput.origin.y);
    }
    // Comes after the snapping, so that the end of a fill can move by less than a pixel.
    Shorten(across, share);
    DrawSlices(list, own, *sprite_, material, across, down);
}

}
