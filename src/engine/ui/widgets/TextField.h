#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Widget.h"

#include <limits>

namespace Orvo {

// Text with colour tags in a box. It is laid out only when that is needed, which is mostly to draw it.
class TextField : public Widget {
public:
    static constexpr int AllCharacters = std::numeric_limits<int>::max();

    TextField(Stage& stage, const WidgetSpec& spec);

    [[nodiscard]] const std::string& Text() const { return text_; }
    void SetText(std::string text);

    // Characters, not bytes, and without the tags.
    [[nodiscard]] int CharacterCount() const { return Layout().CharacterCount(); }

    // The rest keep their places but are not drawn. A new text is shown whole.
    int shownCharacters = AllCharacters;

private:
    [[nodiscard]] const TextLayout& Layout() const;
    void Invalidate();

    void OnResized(glm::vec2 change) override;
    void DrawContent(DrawList& list, const DrawContext& context) override;
    [[nodiscard]] std::optional<Rect> Extent() const override;

    std::string text_;
    TextStyle style_;
    bool grow_;
    mutable std::optional<TextLayout> layout_;
};

}
