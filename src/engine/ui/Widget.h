#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Handle.h"
#include "engine/ui/package/Anchor.h"
#include "engine/ui/package/ButtonCondition.h"

#include <any>
#include <functional>
#include <optional>
#include <string>

namespace Orvo {

class DrawList;
class Panel;
class Stage;
class Tween;
struct DrawContext;
struct WidgetSpec;

// The base of everything in the UI: a rectangle in its parent, in design pixels with y down. The stage
// makes it, and owns it until it is disposed.
class Widget : public EngineObject {
public:
    Widget(Stage& stage, const WidgetSpec& spec);

    // With everything inside it. Disposing it again does nothing.
    void Dispose();

    [[nodiscard]] Handle<Panel> Parent() const;
    // True for `ancestor` itself as well.
    [[nodiscard]] bool IsInside(const Widget& ancestor) const;
    // It is on the stage, and it and all its ancestors are visible.
    [[nodiscard]] bool IsShown() const;

    [[nodiscard]] glm::vec2 Size() const { return size_; }
    // Anchored children follow.
    void SetSize(glm::vec2 size);
    void MakeFullScreen();

    // From its own space, whose origin is its top left corner, to its parent's and to pixels of the screen.
    [[nodiscard]] Affine LocalTransform() const;
    [[nodiscard]] Affine ScreenTransform() const;
    [[nodiscard]] Rect ScreenBounds() const { return ScreenTransform().Bounds(Area()); }

    // Replaces the earlier handler. A tap goes to the nearest button or handler at or above the touched
    // widget.
    void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

    Tween& TweenX(float to, float seconds);
    Tween& TweenAlpha(float to, float seconds);
    Tween& TweenScaleY(float to, float seconds);

    std::string name;
    glm::vec2 position{0};
    // Added to the position by animations, which so leave the layout alone.
    glm::vec2 offset{0};
    glm::vec2 scale{1};
    // Clockwise, in degrees.
    float rotation = 0;
    float alpha = 1;
    bool visible = true;
    bool touchable = true;
    // Whatever its user wants to keep with it.
    std::any data;

protected:
    [[nodiscard]] Stage& GetStage() const { return stage_; }
    [[nodiscard]] Rect Area() const { return {{0, 0}, size_}; }

    // Runs once it has its children and can be pointed at by a handle.
    virtual void OnBuilt(const WidgetSpec& /*spec*/) {}
    virtual void OnResized(glm::vec2 /*change*/) {}
    virtual void OnDisposed() {}

    // These work in the widget's own space.
    virtual void DrawContent(DrawList& list, const DrawContext& context) = 0;
    [[nodiscard]] virtual Widget* HitContent(glm::vec2 point);
    // A rectangle outside which it draws nothing, if that is known.
    [[nodiscard]] virtual std::optional<Rect> Extent() const { return Area(); }

    [[nodiscard]] virtual bool TakesClicks() const { return onClick_ != nullptr; }
    virtual void SetPressed(bool /*pressed*/) {}
    virtual void Click();

private:
    friend class Panel;
    friend class Stage;
    friend class TouchRouter;

    // These two work in the parent's space.
    void Draw(DrawList& list, const DrawContext& parent);
    [[nodiscard]] Widget* HitTest(glm::vec2 point);

    [[nodiscard]] bool IsVisibleNow() const;
    void FollowParent(glm::vec2 change);
    void DisposeTree();

    Stage& stage_;
    Panel* parent_ = nullptr;
    glm::vec2 size_;
    glm::vec2 pivot_;
    Anchor anchor_;
    ButtonCondition when_;
    std::function<void()> onClick_;
};

}
