#pragma once

#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/TextField.h"
#include "ui/window/UIView.h"

namespace Orvo {

// The coins or the tax of the MapNode that is its payload. The cash changes with the tap that closes it.
class UIMapCoin : public UIView<WindowId::UIMapCoin> {
public:
    Handle<Button> btnCollect;
    // The player's cash.
    Handle<TextField> txtNum;
};

namespace UIMapCoinSystem {

void InitUI(UIMapCoin& self);

}

}
