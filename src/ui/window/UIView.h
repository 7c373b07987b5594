#pragma once

#include "core/reflection/Assembly.h"
#include "core/reflection/Attributes.h"
#include "ui/UIManageSystem.h"

namespace Orvo {

// Binds a window class to its id.
struct UIViewAttribute : BaseAttribute {
    explicit UIViewAttribute(Orvo::WindowId windowId) : WindowId(windowId) {}

    Orvo::WindowId WindowId;
};

// The base of a window class: the component of a UIWindow whose awake system builds the window.
template <WindowId Window>
class UIView : public Entity, public IAwake<> {
public:
    static constexpr WindowId ViewId = Window;

    // Takes the panel from the window.
    Panel& BindPanel()
    {
        mPanel = GetParent<UIWindow>()->mPanel;
        return *mPanel;
    }

    [[nodiscard]] const std::any& Payload() const { return GetParent<UIWindow>()->showData.data; }

    Handle<Panel> mPanel;
};

template <typename... Views>
void AddViews(Assembly& assembly)
{
    (assembly.Add<Views>(UIViewAttribute{Views::ViewId}), ...);
}

// Click handlers. One that opens or closes a window:

inline auto Opens(WindowId windowId)
{
    return [windowId] { UIManageSystem::ShowUI(*UIManage::Instance, windowId); };
}

inline auto Closes(WindowId windowId)
{
    return [windowId] { UIManageSystem::CloseUI(*UIManage::Instance, windowId); };
}

// And one that calls `function(self, args...)`. It holds the entity, since the call may close its window.
template <std::derived_from<Entity> T, typename Function, typename... Args>
auto Calls(Function function, T& self, Args... args)
{
    return [function, self = Ref<T>(self), args...] { function(*self, args...); };
}

}
