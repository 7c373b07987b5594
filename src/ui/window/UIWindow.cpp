/*
 * Stores a window's widget and payload on Awake, puts the widget full-screen on the UI root on
 * Show, and disposes of both widget and entity on Close.
 */
#include "ui/window/UIWindow.h"

#include "engine/Engine.h"
#include "engine/ui/Stage.h"

namespace Orvo {

void UIWindowSystem::Awake(UIWindow& self, Handle<Widget> gobject, ShowWindowData data)
{
    self.showData = std::move(data);
    self.mGObject = std::move(gobject);
    self.mPanel = self.mGObject.As<Panel>();
}

void UIWindowSystem::Show(UIWindow& self)
{
    self.mGObject->MakeFullScreen();
    Engine::Get().Ui().Root().AddChild(*self.mGObject);
}

void UIWindowSystem::Close(UIWindow& self)
{
    // The entity has to go even when its widget already has.
    if (self.mGObject) {
        self.mGObject->Dispose();
    }
    self.Dispose();
}

}
