#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Handle.h"

#include <any>
#include <functional>
#include <string>

namespace Orvo {

class Panel;
class Tween;

// The base of everything in the UI: a rectangle in its parent, in design pixels with y down. The stage
// owns it until it is disposed.
class Widget : public EngineObject {
public:
    // With everything inside it. Disposing it again does nothing.
    void Dispose();

    [[nodiscard]] Handle<Panel> Parent() const;
    // True for `ancestor` itself as well.
    [[nodiscard]] bool IsInside(const Widget& ancestor) const;

    [[nodiscard]] glm::vec2 Size() const;
    // Anchored children follow.
    void SetSize(glm::vec2 size);
    void MakeFullScreen();

    // Replaces the earlier handler. A tap goes to the nearest button or handler at or above the touched
    // widget.
    void SetOnClick(std::function<void()> handler);

    Tween& TweenX(float to, float seconds);
    Tween& TweenAlpha(float to, float seconds);
    Tween& TweenScaleY(float to, float seconds);

    std::string name;
    glm::vec2 position{0};
    // Added to the position by animations, which so leave the layout alone.
    glm::vec2 offset{0};
    glm::vec2 scale{1};
    float alpha = 1;
    bool visible = true;
    bool touchable = true;
    // Whatever its user wants to keep with it.
    std::any data;
};

}
