#pragma once

#include "core/entity/Entity.h"
#include "engine/ui/widgets/Button.h"
#include "ui/WindowId.h"

namespace Orvo {

// The three tabs under the hall, the shop and the collection. A child of the window class that shows it.
class MenuBottomComponent : public Entity, public IAwake<Handle<Panel>, WindowId> {
public:
    Handle<Panel> mPanel;
    WindowId openWindowId = WindowId::Invaild;
    Handle<Button> btnHome;
    Handle<Button> btnCollect;
    Handle<Button> btnShop;
};

namespace MenuBottomComponentSystem {

void Awake(MenuBottomComponent& self, Handle<Panel> component, WindowId windowId);

}

}
