#pragma once

#include "engine/assets/Package.h"
#include "engine/base/Signal.h"
#include "engine/ui/widgets/Panel.h"

#include <functional>
#include <string>
#include <string_view>

namespace Orvo {

class Camera;
class DrawList;
struct DrawContext;

enum class UIResourceType { Descriptor, Sprite, Sound };

// Gives the toolkit a file of a UI package: the descriptor (".bytes") as a TextAsset, an image (".png") as a
// Sprite, a sound (".wav") as an AudioClip. The loader's owner releases the handle.
using UIResourceLoader =
    std::function<AssetHandle(std::string_view name, std::string_view extension, UIResourceType type)>;

// The UI: its packages, its root panel and the touches that reach it. Owned by the Engine.
class Stage {
public:
    // Throws when the descriptor is missing or malformed.
    void AddPackage(std::string name, UIResourceLoader loader);
    void RemovePackage(std::string_view name);

    // Empty when there is no such component. The widget has no parent yet.
    [[nodiscard]] Handle<Widget> CreateObject(std::string_view package, std::string_view component);
    [[nodiscard]] Handle<Widget> CreateObjectFromUrl(std::string_view url);

    // Scales the UI as far as this size still fits the screen both ways.
    void SetDesignResolution(int width, int height);

    [[nodiscard]] Panel& Root();
    [[nodiscard]] Camera& StageCamera();
    [[nodiscard]] int WidgetCount() const;

    // Input from the Engine, in pixels of the screen. One touch at a time.
    void TouchBegin(glm::vec2 point);
    void TouchMove(glm::vec2 point);
    void TouchEnd(glm::vec2 point);
    void TouchCancel();
    // Positive notches move the content down.
    void Wheel(glm::vec2 point, float notches);

    // The frame's steps, called by the Engine. The context's transform takes pixels of the screen.
    void Animate(float seconds);
    void Draw(DrawList& list, const DrawContext& screen);

    // Told of each touch before any widget is, with the widget that it hit, if any.
    Signal<Handle<Widget>> touchBeginCapture;
    // Of the toolkit's own sounds.
    float soundVolume = 1;
};

}
