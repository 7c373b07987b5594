/*
 * Plays an application by injecting input events into a scripted backend and then running frames
 * of the engine on top of it. Whatever runs a frame goes through RunFrame, which turns the end of
 * the application into an exception. Widgets are reached by one walk down the path, in TryFind;
 * Find adds the error text, and Tap and Get build on Find. Time is read from the backend's clock,
 * so waiting means running frames, not sleeping.
 */
#include "playtest/Driver.h"

#include "core/Exception.h"
#include "engine/platform/Console.h"
#include "engine/scene/SceneGraph.h"
#include "engine/ui/Stage.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ListView.h"
#include "engine/ui/widgets/TextField.h"
#include "engine/ui/widgets/pictures/Image.h"

#include <glm/common.hpp>

#include <algorithm>
#include <charconv>

namespace Orvo {

namespace {

using Input = InputEvent::Kind;

glm::vec2 CentreOf(const Widget& widget)
{
    return widget.ScreenBounds().Centre();
}

std::vector<std::string> ChildNames(const Panel& panel)
{
    std::vector<std::string> names(panel.ChildCount());
    for (int index = 0; index < panel.ChildCount(); ++index) {
        names[index] = panel.ChildAt(index).name;
    }
    return names;
}

// Searches from the last child to the first, so of two windows with the same name the upper one is
// found. Only direct children of the root count.
Handle<Widget> FindWindow(const Panel& root, std::string_view name)
{
    for (int index = root.ChildCount() - 1; index >= 0; --index) {
        if (root.ChildAt(index).name == name) {
            return root.ChildAt(index);
        }
    }
    return nullptr;
}

Handle<Widget> FindInside(const Handle<Widget>& widget, std::string_view name)
{
    const Handle<Panel> panel = widget.As<Panel>();
    // An empty name finds nothing, so a path that ends in a slash has no match.
    if (!panel || name.empty()) {
        return nullptr;
    }
    int index = 0;
    const auto [end, error] = std::from_chars(name.begin(), name.end(), index);
    // The whole name must be a number and the panel a list. In a list "2" is the third item and
    // "-1" is nothing, while "2a", or "2" in another kind of panel, is looked up as a name.
    if (error == std::errc() && end == name.end() && panel.As<ListView>()) {
        return index >= 0 && index < panel->ChildCount() ? Handle<Widget>(panel->ChildAt(index)) : nullptr;
    }
    return panel->FindChild(name);
}

}

Driver::Driver(const ScriptedOptions& options, const std::filesystem::path& contentFolder,
               const std::function<void(Engine&)>& launch)
    : backend_(options), engine_(backend_, contentFolder)
{
    // The engine is complete by now, as members are built before this body runs. If the
    // application quits while launching, the constructor throws.
    launch(engine_);
    RequireRunning();
}

void Driver::RequireRunning() const
{
    if (HasEnded()) {
        throw Exception(engine_.ExitStatus() == 0 ? "the game has quit" : "the game has failed; see the log");
    }
}

void Driver::RunFrame()
{
    // Checked on both sides: the first refuses an application that has already ended, the second
    // reports one that ended during this frame.
    RequireRunning();
    engine_.RunFrame();
    RequireRunning();
}

void Driver::Wait(int64_t milliseconds)
{
    // The end is fixed once, and only whole frames run, so the wait may overshoot by part of a
    // frame. A wait of 0 runs none.
    for (const int64_t end = Time() + milliseconds; Time() < end;) {
        RunFrame();
    }
}

bool Driver::Tap(std::string_view path)
{
    const Widget& widget = Find(path);
    // Asked before the touch, because the frame that follows may change or remove the widget. The
    // touch is sent even if something covers it.
    const bool hit = IsReachable(widget);
    Touch(CentreOf(widget));
    return hit;
}

void Driver::Touch(glm::vec2 point)
{
    backend_.Inject({Input::TouchBegin, point});
    backend_.Inject({Input::TouchEnd, point});
    RunFrame();
}

void Driver::Drag(glm::vec2 from, glm::vec2 to, int64_t milliseconds)
{
    // Rounds up to whole frames. At 60 frames a second, 100 ms would give 6999 / 1000 = 6 frames
    // and 101 ms 7059 / 1000 = 7. At least one frame runs, so a drag of 0 ms still moves.
    const int64_t frames =
        std::max<int64_t>(1, (milliseconds * ScriptedBackend::FramesPerSecond + 999) / 1000);
    backend_.Inject({Input::TouchBegin, from});
    for (int64_t frame = 1; frame <= frames; ++frame) {
        const float progress = static_cast<float>(frame) / static_cast<float>(frames);
        backend_.Inject({Input::TouchMove, glm::mix(from, to, progress)});
        // The release shares a frame with the last move, which is already at `to` because progress
        // is then 1.
        if (frame == frames) {
            backend_.Inject({Input::TouchEnd, to});
        }
        RunFrame();
    }
}

void Driver::Focus(bool focused)
{
    backend_.Inject({focused ? Input::FocusGained : Input::FocusLost});
    RunFrame();
}

Handle<Widget> Driver::TryFind(std::string_view path)
{
    size_t slash = path.find('/');
    // Each turn cuts off the name just handled: "UIShop/coinList/2" finds the window, then
    // "coinList" in it, then item 2. Without a slash, substr takes the whole path and the loop is
    // skipped.
    Handle<Widget> widget = FindWindow(engine_.Ui().Root(), path.substr(0, slash));
    while (slash != std::string_view::npos) {
        path.remove_prefix(slash + 1);
        slash = path.find('/');
        widget = FindInside(widget, path.substr(0, slash));
    }
    return widget;
}

Widget& Driver::Find(std::string_view path)
{
    const Handle<Widget> widget = TryFind(path);
    if (widget) {
        return *widget;
    }
    // For "UIShop/coinList/9" in a shorter list, the parent is "coinList" and the message says
    // that there is no "9" in it.
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        throw Exception("no window \"" + std::string(path) + "\" is open");
    }
    // If the fault lies further up the path, this throws first.
    const Widget& parent = Find(path.substr(0, slash));
    throw Exception("there is no \"" + std::string(path.substr(slash + 1)) + "\" in \"" + parent.name + '"');
}

bool Driver::IsReachable(const Widget& widget)
{
    // Only the centre is tested, so a widget covered there is unreachable even if its edges show.
    // A hit on something within the widget, such as a button's label, counts.
    const Handle<Widget> hit = engine_.Ui().HitTest(CentreOf(widget));
    return hit && hit->IsInside(widget);
}

WidgetInfo Driver::Get(std::string_view path)
{
    const Handle<Widget> widget = Find(path);
    WidgetInfo info{
        .shown = widget->IsShown(), .reachable = IsReachable(*widget), .rect = widget->ScreenBounds()};
    if (const auto button = widget.As<Button>()) {
        info.grayed = button->grayed;
        info.selected = button->selected;
        info.text = button->Title();
        info.url = button->Icon();
    } else if (const auto field = widget.As<TextField>()) {
        info.text = field->Text();
    } else if (const auto image = widget.As<Image>()) {
        info.url = image->Url();
    }
    // Apart from the chain above, so that a widget matched there still lists its children if it is
    // a panel too.
    if (const auto panel = widget.As<Panel>()) {
        info.children = ChildNames(*panel);
    }
    return info;
}

std::vector<std::string> Driver::Windows()
{
    return ChildNames(engine_.Ui().Root());
}

void Driver::Shot(const std::filesystem::path& file)
{
    const Screen& screen = engine_.GetScreen();
    backend_.SavePng(engine_.BuildDrawList({screen.width, screen.height}), file);
}

int Driver::Quit()
{
    // Does not require a running application, so Serve can still fetch the exit status after the
    // game has ended.
    engine_.Quit();
    return engine_.ExitStatus();
}

int64_t Driver::Time() const
{
    // Rounded down: 16.67 ms reads as 16.
    return std::chrono::floor<std::chrono::milliseconds>(backend_.Now()).count();
}

int Driver::ErrorCount()
{
    return engine_.GetConsole().ErrorCount();
}

int Driver::ObjectCount()
{
    return engine_.Scenes().ObjectCount() + engine_.Ui().WidgetCount();
}

}
