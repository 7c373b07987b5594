#pragma once

#include "core/entity/Entity.h"
#include "engine/ui/widgets/Panel.h"
#include "ui/WindowId.h"

#include <any>

namespace Orvo {

// What an opener hands to a window; empty for nothing.
struct ShowWindowData {
    std::any data;
};

enum class UIWindowType { Normal, Fixed, PopUp, Other };

// A description of a window. The game's windows need none.
struct WindowCoreData {
    UIWindowType windowType = UIWindowType::Normal;
};

// An open window: a child of UIManage that holds the widgets, and has the window class as its component.
class UIWindow : public Entity, public IAwake<Handle<Widget>, ShowWindowData> {
public:
    Orvo::WindowId WindowId = Orvo::WindowId::Invaild;
    Handle<Widget> mGObject;
    Handle<Panel> mPanel;
    ShowWindowData showData;
};

namespace UIWindowSystem {

void Awake(UIWindow& self, Handle<Widget> gobject, ShowWindowData data);
void Show(UIWindow& self);
void Close(UIWindow& self);

}

}
