#pragma once

#include "engine/ui/package/UIResourceLoader.h"
#include "ui/UIManage.h"

namespace Orvo {

namespace UIManageSystem {

void Awake(UIManage& self);
// Builds the registry of window classes.
void Load(UIManage& self);
// One of the UI package's files, as the toolkit asks for it.
AssetHandle LoadPackageFile(Package& package, std::string_view name, std::string_view extension,
                            UIResourceType type);
void ReleaseHandles(UIManage& self);
void SetStageCameraRenderTypeBase(UIManage& self);
void SetNonColorModel(UIManage& self, bool isOn);

// Builds the window inside this call. Null, without a word, when it is already open or does not exist.
Ref<UIWindow> ShowUI(UIManage& self, WindowId windowId, ShowWindowData data = {});
[[nodiscard]] Ref<UIWindow> ReadyToShowBaseWindow(UIManage& self, WindowId windowId, ShowWindowData data);
void RealShowWindow(UIManage& self, WindowId windowId, UIWindow& ui);

void CloseUI(UIManage& self, WindowId windowId);
// A window that a closing one opens stays open.
void CloseAllShowUI(UIManage& self);

[[nodiscard]] Ref<UIWindow> Get(const UIManage& self, WindowId windowId);

}

// The window class of the open window of that kind, or null.
template <typename View>
[[nodiscard]] Ref<View> OpenWindow()
{
    const Ref<UIWindow> window = UIManageSystem::Get(*UIManage::Instance, View::ViewId);
    return window ? window->GetComponent<View>() : nullptr;
}

}
