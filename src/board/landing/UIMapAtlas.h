#pragma once

#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ListView.h"
#include "engine/ui/widgets/TextField.h"
#include "engine/ui/widgets/pictures/Loader.h"
#include "ui/window/UIView.h"

namespace Orvo {

// The piece won or lost on the MapNode that is its payload. The record changes as the window opens; the
// button only reports it.
class UIMapAtlas : public UIView<WindowId::UIMapAtlas> {
public:
    // The picture's pieces in the order won.
    Handle<ListView> listView;
    Handle<Button> btnMid;
    // The player's cash.
    Handle<TextField> txtNum;
    Handle<TextField> txtTip;
    Handle<TextField> txtCollect;
    Handle<Loader> mLoader;
};

namespace UIMapAtlasSystem {

void InitUI(UIMapAtlas& self);
void ShowCollect(UIMapAtlas& self, int atlasId);
void ShowLoseCollect(UIMapAtlas& self, int atlasId);
void ShowList(UIMapAtlas& self, int id);
void RenderListItem(UIMapAtlas& self, int index, Panel& cell);

}

}
