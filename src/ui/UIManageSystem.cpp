/*
 * Sets up the UI stage and opens and closes windows by id. Load maps each WindowId to the view
 * type that carries its attribute, and ShowUI uses that map to build a window and enter it in
 * dicShowWindows, from which Get and CloseUI work. Awake has to come first, because it registers
 * the package that the widgets are created from. The files loaded for that package collect in
 * mHandles until ReleaseHandles frees them.
 */
#include "ui/UIManageSystem.h"

#include "app/DataMgr.h"
#include "core/Exception.h"
#include "core/event/EventSystem.h"
#include "engine/assets/types/Sprite.h"
#include "engine/assets/types/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/attachments/Camera.h"
#include "engine/scene/attachments/Volume.h"
#include "engine/text/FontRegistry.h"
#include "engine/ui/Stage.h"
#include "ui/window/UIView.h"

#include <fmt/format.h>

namespace Orvo {

namespace {

constexpr int FrameRate = 60;
constexpr const char* FontFamily = "Source Han Sans CN";

// A type of its own, so that ShowUI turns just these refusals into null and lets other exceptions
// through.
class WindowRefused : public Exception {
public:
    using Exception::Exception;
};

}

AssetHandle UIManageSystem::LoadPackageFile(Package& package, std::string_view name,
                                            std::string_view extension, UIResourceType type)
{
    // The extension picks the folder: a file "a.bytes" is read from Assets/Art/UIPackage, and
    // "a.png" from Assets/Art/UIResource.
    const std::string location = fmt::format(
        "Assets/Art/{}/{}{}", extension == ".bytes" ? "UIPackage" : "UIResource", name, extension);
    switch (type) {
    case UIResourceType::Descriptor:
        return package.Load<TextAsset>(location);
    case UIResourceType::Sprite:
        return package.Load<Sprite>(location);
    case UIResourceType::Sound:
        return package.Load<AudioClip>(location);
    }
    return {};
}

void UIManageSystem::Awake(UIManage& self)
{
    UIManage::Instance = self;

    Engine& engine = Engine::Get();
    engine.targetFrameRate = FrameRate;
    engine.KeepScreenAwake();

    engine.Ui().AddPackage(std::string(UIManage::UIPackageName),
                           [&self](std::string_view name, std::string_view extension, UIResourceType type) {
                               // Every handle is kept here because ReleaseHandles has no other
                               // record of what the package loaded.
                               return self.mHandles.emplace_back(
                                   LoadPackageFile(*DataMgr::defaultPackage, name, extension, type));
                           });
    engine.Fonts().Register(FontFamily, "SOURCEHANSANSCN_BOLD");
    engine.Fonts().SetDefault(FontFamily);
    engine.Ui().SetDesignResolution(UIManage::DESIGN_SCREEN_WIDTH, UIManage::DESIGN_SCREEN_HEIGHT);

    Load(self);
    SetStageCameraRenderTypeBase(self);

    SceneObject& volume = SceneObject::Instantiate(
        engine.Packages().Builtin()->Load<Prefab>("GlobalVolume/GlobalVolume").Get<Prefab>());
    // The volume has to outlive scene changes, as does the stage camera, since Awake sets them up
    // just once.
    volume.KeepAcrossScenes();
    self.mVolume = volume.Get<Volume>();
}

void UIManageSystem::Load(UIManage& self)
{
    // Emptied first so that a repeated load does not trip over its own earlier entries.
    self.dicAllWindows.clear();
    for (const Type& type : EventSystem::Instance->GetTypes()) {
        const auto* view = type.GetAttribute<UIViewAttribute>();
        // emplace refuses an id that is already present, so two views with the same id stop the
        // load with an exception instead of one silently winning.
        if (view != nullptr && !self.dicAllWindows.emplace(view->WindowId, type).second) {
            throw Exception(fmt::format("已经存在同类UIBaseView: {}", NameOf(view->WindowId)));
        }
    }
}

void UIManageSystem::ReleaseHandles(UIManage& self)
{
    // The package goes before its files, so that it is no longer registered when they are
    // released.
    Engine::Get().Ui().RemovePackage(UIManage::UIPackageName);
    for (AssetHandle& handle : self.mHandles) {
        handle.Release();
    }
    self.mHandles.clear();
}

void UIManageSystem::SetStageCameraRenderTypeBase(UIManage& /*self*/)
{
    Camera& camera = Engine::Get().Ui().StageCamera();
    camera.renderType = CameraRenderType::Overlay;
    camera.postProcessing = true;
    camera.background = {0, 0, 0, 1};
    camera.Owner().KeepAcrossScenes();
}

void UIManageSystem::SetNonColorModel(UIManage& /*self*/, bool /*isOn*/) {}

Ref<UIWindow> UIManageSystem::ShowUI(UIManage& self, WindowId windowId, ShowWindowData data)
{
    try {
        // A window that is already open is left as it is: the new data is not applied, and the
        // caller gets null rather than the open window.
        if (self.dicShowWindows.contains(windowId)) {
            throw WindowRefused(fmt::format("已存在UIBaseView: {}", NameOf(windowId)));
        }
        Ref<UIWindow> window = ReadyToShowBaseWindow(self, windowId, std::move(data));
        RealShowWindow(self, windowId, *window);
        return window;
    } catch (const WindowRefused&) {
        return nullptr;
    }
}

Ref<UIWindow> UIManageSystem::ReadyToShowBaseWindow(UIManage& self, WindowId windowId, ShowWindowData data)
{
    const std::string_view name = NameOf(windowId);
    const auto view = self.dicAllWindows.find(windowId);
    // This check and the one on the widget come before AddChild, so a refused window leaves no
    // child behind.
    if (view == self.dicAllWindows.end()) {
        throw WindowRefused(fmt::format("不存在UIBaseView: {}", name));
    }
    const Handle<Widget> object = Engine::Get().Ui().CreateObject(UIManage::UIPackageName, name);
    if (!object) {
        throw WindowRefused(fmt::format("UIMainPackage不存在: {}", name));
    }

    Ref<UIWindow> window = self.AddChild<UIWindow>(object, std::move(data));
    // Set before the view component is added, so the id is already in place when the view starts
    // up.
    window->WindowId = windowId;
    window->AddComponent(view->second);
    return window;
}

void UIManageSystem::RealShowWindow(UIManage& self, WindowId windowId, UIWindow& ui)
{
    // The window enters dicShowWindows only after Show returns, so Get does not find it while Show
    // is running.
    UIWindowSystem::Show(ui);
    self.dicShowWindows[windowId] = ui;
    // The old current window has to be saved before it is overwritten: showing A and then B leaves
    // B as current and A as last. Closing a window changes neither.
    self.lastNavigationWindow = self.curNavigationWindow;
    self.curNavigationWindow = ui;
}

void UIManageSystem::CloseUI(UIManage& self, WindowId windowId)
{
    // Removed before it is closed, so that its destroy step may open the same id again.
    if (const auto entry = self.dicShowWindows.extract(windowId)) {
        UIWindowSystem::Close(*entry.mapped());
    }
}

void UIManageSystem::CloseAllShowUI(UIManage& self)
{
    // Walks a copy, since CloseUI removes entries from the real map. An id that another window's
    // closing has already removed is skipped there without harm.
    for (const auto& [windowId, window] : std::map(self.dicShowWindows)) {
        CloseUI(self, windowId);
    }
}

Ref<UIWindow> UIManageSystem::Get(const UIManage& self, WindowId windowId)
{
    const auto found = self.dicShowWindows.find(windowId);
    return found == self.dicShowWindows.end() ? nullptr : found->second;
}

}
