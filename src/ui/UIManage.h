#pragma once

#include "core/entity/Entity.h"
#include "core/reflection/Type.h"
#include "engine/assets/Package.h"
#include "ui/window/UIWindow.h"

#include <map>
#include <string_view>
#include <vector>

namespace Orvo {

class Volume;

// The window manager, a component of the client scene. Windows are independent of each other: each id is
// open at most once, and the newest is on top.
class UIManage : public Entity, public IAwake<>, public ILoad, public IDestroy {
public:
    static constexpr std::string_view UIPackageName = "UIMainPackage";
    static constexpr std::string_view UrlRoot = "ui://UIMainPackage/";
    static constexpr int DESIGN_SCREEN_WIDTH = 750;
    static constexpr int DESIGN_SCREEN_HEIGHT = 1334;

    static inline Ref<UIManage> Instance;

    Handle<Volume> mVolume;
    std::map<WindowId, Type> dicAllWindows;
    std::map<WindowId, Ref<UIWindow>> dicShowWindows;
    // The window shown last and the one before it, closed or not.
    Ref<UIWindow> curNavigationWindow;
    Ref<UIWindow> lastNavigationWindow;
    // The UI package's files.
    std::vector<AssetHandle> mHandles;
};

}
