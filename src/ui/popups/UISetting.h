#pragma once

#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/TextField.h"
#include "ui/window/UIView.h"

namespace Orvo {

// The music and sound switches, selected meaning on, and the version. The vibration switch only flips.
class UISetting : public UIView<WindowId::UISetting> {
public:
    Handle<Button> btnClose;
    Handle<Button> tabMusic;
    Handle<Button> tabSound;
    Handle<Button> tabVibrate;
    Handle<TextField> txtVersion;
};

namespace UISettingSystem {

void InitUI(UISetting& self);
[[nodiscard]] std::string GetAppVersion(const UISetting& self);

}

}
