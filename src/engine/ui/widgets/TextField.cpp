/*
 * Lays text out lazily and draws its leading characters. A change of text or width drops the
 * cached layout, and the next Layout() call rebuilds it from text, style and box. A growing field
 * is laid out with no limit on height and takes its height from the result, so there Invalidate()
 * rebuilds at once.
 */
#include "engine/ui/widgets/TextField.h"

#include "engine/ui/package/WidgetSpec.h"

namespace Orvo {

TextField::TextField(Stage& stage, const WidgetSpec& spec)
    : Widget(stage, spec), text_(spec.text), style_(spec.textStyle), grow_(spec.grow)
{
    if (grow_) {
        style_.verticalAlign = TextAlign::Start;
    }
    Invalidate();
}

void TextField::SetText(std::string text)
{
    shownCharacters = AllCharacters;
    if (text != text_) {
        text_ = std::move(text);
        Invalidate();
    }
}

const TextLayout& TextField::Layout() const
{
    if (!layout_) {
        const glm::vec2 box(Size().x > 0 ? Size().x : TextLayout::Unbounded,
                            Size().y > 0 && !grow_ ? Size().y : TextLayout::Unbounded);
        layout_.emplace(text_, style_, box);
    }
    return *layout_;
}

void TextField::Invalidate()
{
    layout_.reset();
    if (grow_) {
        SetSize({Size().x, Layout().Size().y});
    }
}

void TextField::OnResized(glm::vec2 change)
{
    // With the width unchanged the line breaks still hold, so the cached layout stays and the
    // height is put back to that of the text.
    if (grow_ && change.x == 0) {
        SetSize({Size().x, Layout().Size().y});
    } else {
        Invalidate();
    }
}

std::optional<Rect> TextField::Extent() const
{
    // Outlines, shadows and tall glyphs reach a little beyond the box.
    const glm::vec2 margin(style_.fontSize);
    return Area().IsEmpty() ? std::nullopt : std::optional(Rect{-margin, Size() + 2.0f * margin});
}

void TextField::DrawContent(DrawList& list, const DrawContext& context)
{
    Layout().Draw(list, context, shownCharacters);
}

}
