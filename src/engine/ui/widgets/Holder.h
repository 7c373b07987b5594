#pragma once

#include "engine/ui/Widget.h"

namespace Orvo {

class SceneObject;

// Draws a scene object in the UI's order, under its own transform, alpha and clip.
class Holder : public Widget {
public:
    using Widget::Widget;

    // The object is destroyed with the holder, or when another takes its place.
    void SetContent(SceneObject& object);
    [[nodiscard]] Handle<SceneObject> Content() const { return content_; }

private:
    void DestroyContent();

    void OnDisposed() override { DestroyContent(); }
    void DrawContent(DrawList& list, const DrawContext& context) override;
    [[nodiscard]] std::optional<Rect> Extent() const override { return std::nullopt; }

    Handle<SceneObject> content_;
};

}
