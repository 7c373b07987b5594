#pragma once

#include "engine/base/Signal.h"
#include "engine/platform/Screen.h"
#include "engine/ui/TouchRouter.h"
#include "engine/ui/package/UIResourceLoader.h"
#include "engine/ui/widgets/Panel.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Orvo {

class Camera;
class DrawList;
class UIPackage;
struct DrawContext;
struct Sprite;

// The UI: its packages, its root panel and the touches that reach it. Owned by the Engine.
class Stage {
public:
    explicit Stage(const Screen& screen);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    // Throws when the descriptor is missing or malformed.
    void AddPackage(std::string name, UIResourceLoader loader);
    void RemovePackage(std::string_view name);

    // Empty when there is no such component. The widget has no parent yet.
    [[nodiscard]] Handle<Widget> CreateObject(std::string_view package, std::string_view component);
    [[nodiscard]] Handle<Widget> CreateObjectFromUrl(std::string_view url);

    // Null when there is no such image.
    [[nodiscard]] Ref<const Sprite> FindImage(std::string_view url);
    // Silent when there is no such sound.
    void PlaySound(std::string_view url);

    // Scales the UI as far as this size still fits the screen both ways.
    void SetDesignResolution(int width, int height);

    [[nodiscard]] Panel& Root() { return *root_; }
    // Made on first need, on an object of its own.
    [[nodiscard]] Camera& StageCamera();
    // Its own camera is a base camera, or on the stack of this one, which may be empty.
    [[nodiscard]] bool IsSeenThrough(const Handle<Camera>& mainCamera) const;
    [[nodiscard]] int WidgetCount() const { return static_cast<int>(widgets_.size()); }

    // The topmost widget that takes touches at this pixel of the screen.
    [[nodiscard]] Handle<Widget> HitTest(glm::vec2 point);

    // Input from the Engine, in pixels of the screen. One touch at a time.
    void TouchBegin(glm::vec2 point);
    void TouchMove(glm::vec2 point);
    void TouchEnd(glm::vec2 point);
    void TouchCancel();
    // Positive notches move the content down.
    void Wheel(glm::vec2 point, float notches);

    // Called by the Engine. The context's transform takes pixels of the screen.
    void Draw(DrawList& list, const DrawContext& screen);

    // Told of each touch before any widget is, with the widget that it hit, if any.
    Signal<Handle<Widget>> touchBeginCapture;
    // Told of each click just before the widget is.
    Signal<Handle<Widget>> clickCapture;
    // Of the toolkit's own sounds.
    float soundVolume = 1;

private:
    friend class Widget;

    [[nodiscard]] UIPackage* FindPackage(std::string_view name) const;
    Widget& Build(const WidgetSpec& spec);

    Screen screen_;
    std::map<std::string, std::unique_ptr<UIPackage>, std::less<>> packages_;
    std::unordered_map<const Widget*, std::shared_ptr<Widget>> widgets_;
    Handle<Panel> root_;
    Handle<Camera> camera_;
    TouchRouter touches_;
};

}
