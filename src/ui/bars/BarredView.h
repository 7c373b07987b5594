#pragma once

#include "ui/bars/MenuBottomComponent.h"
#include "ui/bars/TopUserComponent.h"
#include "ui/window/UIView.h"

namespace Orvo {

// The base of the window classes that stand between the top bar and the bottom menu.
template <WindowId Window>
class BarredView : public UIView<Window> {
public:
    void AddBars()
    {
        Panel& panel = *this->mPanel;
        mMenuComponent =
            this->template AddChild<MenuBottomComponent>(Handle<Panel>(panel.Child<Panel>("bottom")), Window);
        mTopUserComponent =
            this->template AddChild<TopUserComponent>(Handle<Panel>(panel.Child<Panel>("userInfo")), Window);
    }

    Ref<MenuBottomComponent> mMenuComponent;
    Ref<TopUserComponent> mTopUserComponent;
};

}
