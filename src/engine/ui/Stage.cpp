/*
 * Builds trees of widgets from the specs in named packages, holds them in widgets_, and passes
 * touches and drawing on to the tree under root_. A URL is split into a package and an item, and a
 * failed lookup gives null or silence, not an error. Points come in as screen pixels, are
 * hit-tested from the root, and go to touches_, which decides what becomes of the touch. The
 * constructor makes the root first, since sizing, hit tests and drawing all go through it.
 */
#include "engine/ui/Stage.h"

#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/attachments/Camera.h"
#include "engine/ui/package/UIPackage.h"
#include "engine/ui/package/UIUrl.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Holder.h"
#include "engine/ui/widgets/ListView.h"
#include "engine/ui/widgets/TextField.h"
#include "engine/ui/widgets/pictures/Loader.h"
#include "engine/ui/widgets/pictures/Shade.h"

#include <algorithm>

namespace Orvo {

namespace {

// Panel is handled after the switch, so that every path returns a widget.
std::shared_ptr<Widget> MakeWidget(Stage& stage, const WidgetSpec& spec)
{
    switch (spec.type) {
    case WidgetType::Button:
        return std::make_shared<Button>(stage, spec);
    case WidgetType::List:
        return std::make_shared<ListView>(stage, spec);
    case WidgetType::Image:
        return std::make_shared<Image>(stage, spec);
    case WidgetType::Loader:
        return std::make_shared<Loader>(stage, spec);
    case WidgetType::Text:
        return std::make_shared<TextField>(stage, spec);
    case WidgetType::Shade:
        return std::make_shared<Shade>(stage, spec);
    case WidgetType::Holder:
        return std::make_shared<Holder>(stage, spec);
    case WidgetType::Panel:
        break;
    }
    return std::make_shared<Panel>(stage, spec);
}

}

Stage::Stage(const Screen& screen) : screen_(screen)
{
    // The cast holds only as long as a spec that names no type builds a Panel.
    root_ = static_cast<Panel&>(Build({.name = "Root", .pivot = {0, 0}}));
    // With the screen's own size as the design size, the scale starts at 1.
    SetDesignResolution(screen.width, screen.height);
}

// Defined here because destroying packages_ needs the whole UIPackage, which the header only
// declares.
Stage::~Stage() = default;

void Stage::AddPackage(std::string name, UIResourceLoader loader)
{
    // Made before the map is touched, so a throw leaves an older package of that name in place;
    // otherwise the new one replaces it.
    auto package = std::make_unique<UIPackage>(name, std::move(loader));
    packages_.insert_or_assign(std::move(name), std::move(package));
}

void Stage::RemovePackage(std::string_view name)
{
    packages_.erase(std::string(name));
}

UIPackage* Stage::FindPackage(std::string_view name) const
{
    const auto found = packages_.find(name);
    return found == packages_.end() ? nullptr : found->second.get();
}

Handle<Widget> Stage::CreateObject(std::string_view package, std::string_view component)
{
    const UIPackage* source = FindPackage(package);
    const WidgetSpec* spec = source ? source->FindComponent(component) : nullptr;
    return spec ? Handle<Widget>(Build(*spec)) : nullptr;
}

Handle<Widget> Stage::CreateObjectFromUrl(std::string_view url)
{
    const auto [package, component] = UIUrl::Parse(url);
    return CreateObject(package, component);
}

// Builds a widget and, by recursion, everything below it. A child is complete, with its own
// OnBuilt done, before it joins its parent, and the parent's OnBuilt comes last, when all its
// children are in place.
Widget& Stage::Build(const WidgetSpec& spec)
{
    const std::shared_ptr<Widget> widget = MakeWidget(*this, spec);
    widgets_.emplace(widget.get(), widget);
    if (screen_.IsTall()) {
        widget->position += spec.tallOffset;
    }
    try {
        for (const WidgetSpec& childSpec : spec.children) {
            Widget& child = Build(childSpec);
            // Only a spec whose widget is a Panel may have children.
            static_cast<Panel&>(*widget).AddChild(child);
            // The child was laid out for parentSize. If that is 400 by 300 and the parent is now
            // 400 by 360, the child is told of 0 by 60 more.
            child.FollowParent(widget->Size() - childSpec.parentSize);
        }
        widget->OnBuilt(spec);
    } catch (...) {
        // Nobody else could ever dispose what has been built so far.
        widget->Dispose();
        // Passed on through each level of the recursion, so the parents dispose themselves too.
        throw;
    }
    return *widget;
}

Ref<const Sprite> Stage::FindImage(std::string_view url)
{
    const auto [package, image] = UIUrl::Parse(url);
    UIPackage* source = FindPackage(package);
    return source ? source->FindImage(image) : nullptr;
}

void Stage::PlaySound(std::string_view url)
{
    const auto [package, sound] = UIUrl::Parse(url);
    UIPackage* source = FindPackage(package);
    if (Ref<const AudioClip> clip = source ? source->FindSound(sound) : nullptr) {
        Engine::Get().Audio().PlayOneShot(std::move(clip), soundVolume);
    }
}

void Stage::SetDesignResolution(int width, int height)
{
    const glm::vec2 pixels(screen_.width, screen_.height);
    // The smaller ratio fits both ways. A design of 720 by 1280 on a screen of 1080 by 2400 gives
    // 1.5 and 1.875, so the scale is 1.5 and the root becomes 720 by 1600, which still covers the
    // whole screen.
    const float scale = std::min(pixels.x / static_cast<float>(width), pixels.y / static_cast<float>(height));
    root_->scale = glm::vec2(scale);
    root_->SetSize(pixels / scale);
}

Camera& Stage::StageCamera()
{
    if (!camera_) {
        camera_ = SceneObject::Create("Stage Camera").Add<Camera>();
        // An overlay does not count in IsSeenThrough until it is put on the main camera's stack or
        // made a base camera.
        camera_->renderType = CameraRenderType::Overlay;
    }
    return *camera_;
}

bool Stage::IsSeenThrough(const Handle<Camera>& mainCamera) const
{
    // Asks camera_ directly, since StageCamera() would create one just to answer.
    return camera_ && (camera_->renderType == CameraRenderType::Base ||
                       (mainCamera && std::ranges::count(mainCamera->stack, camera_) != 0));
}

Handle<Widget> Stage::HitTest(glm::vec2 point)
{
    const Rect screen{{0, 0}, {screen_.width, screen_.height}};
    // A point off the screen hits nothing, even where a widget reaches past the edge.
    Widget* hit = screen.Contains(point) ? root_->HitTest(point) : nullptr;
    return hit ? Handle<Widget>(*hit) : nullptr;
}

void Stage::TouchBegin(glm::vec2 point)
{
    // Ends a touch whose release never came, so no widget stays pressed and no drag stays open.
    touches_.Cancel();
    const Handle<Widget> hit = HitTest(point);
    touchBeginCapture.Emit(hit);
    touches_.Begin(point, hit);
}

void Stage::TouchMove(glm::vec2 point)
{
    touches_.Move(point, HitTest(point));
}

void Stage::TouchEnd(glm::vec2 point)
{
    // Empty when the touch became a scroll or was released off its target.
    if (const Handle<Widget> target = touches_.End(point, HitTest(point))) {
        clickCapture.Emit(target);
        Log::Guard([&] { target->Click(); });
    }
}

void Stage::TouchCancel()
{
    touches_.Cancel();
}

void Stage::Wheel(glm::vec2 point, float notches)
{
    // Works apart from touches_, so a touch in progress is not disturbed.
    TouchRouter::Wheel(HitTest(point), notches);
}

void Stage::Draw(DrawList& list, const DrawContext& screen)
{
    root_->Draw(list, screen);
}

}
