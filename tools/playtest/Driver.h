#pragma once

#include "engine/Engine.h"
#include "engine/backend/scripted/ScriptedBackend.h"
#include "engine/ui/Widget.h"
#include "playtest/WidgetInfo.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace Orvo {

// Runs an application on a real Engine with no display and a virtual clock, and plays it as a player would.
// Time passes only inside its calls. There is one at a time, on the main thread.
//
// A path is a window's name and then widget names, "UIShop/coinList/2/btnBuy": each name is the nearest such
// descendant, and a number is a list's item. A call that cannot be carried out throws.
class Driver {
public:
    // `launch` starts the application; no frame runs yet.
    Driver(const ScriptedOptions& options, const std::filesystem::path& contentFolder,
           const std::function<void(Engine&)>& launch);
    virtual ~Driver() = default;

    // Throws once the application has failed or quit, and so does everything that runs frames.
    void RunFrame();
    void Wait(int64_t milliseconds);

    // Both press, release and run one frame. A tap is at the widget's centre, and tells whether it reached
    // that widget or something inside it.
    bool Tap(std::string_view path);
    void Touch(glm::vec2 point);
    void Drag(glm::vec2 from, glm::vec2 to, int64_t milliseconds);
    void Focus(bool focused);

    [[nodiscard]] Widget& Find(std::string_view path);
    // Empty where Find throws.
    [[nodiscard]] Handle<Widget> TryFind(std::string_view path);
    [[nodiscard]] WidgetInfo Get(std::string_view path);
    [[nodiscard]] bool IsReachable(const Widget& widget);
    // Bottom first.
    [[nodiscard]] virtual std::vector<std::string> Windows();

    void Shot(const std::filesystem::path& file);

    // Quits as closing the window does, and gives the exit status.
    int Quit();
    [[nodiscard]] bool HasEnded() const { return engine_.IsQuitRequested() || engine_.IsQuitting(); }

    // Virtual milliseconds since the start.
    [[nodiscard]] int64_t Time() const;
    [[nodiscard]] int ErrorCount();
    // Live scene objects and widgets.
    [[nodiscard]] int ObjectCount();

    [[nodiscard]] Engine& GetEngine() { return engine_; }
    [[nodiscard]] ScriptedBackend& GetBackend() { return backend_; }

private:
    void RequireRunning() const;

    ScriptedBackend backend_;
    Engine engine_;
};

}
