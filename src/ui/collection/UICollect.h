#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/widgets/ListView.h"
#include "ui/bars/BarredView.h"

namespace Orvo {

// Every picture with the pieces won so far. A tap on a complete one opens its preview.
class UICollect : public BarredView<WindowId::UICollect> {
public:
    Ref<const Prefab> ItemPuzzlePrefab;
    Handle<ListView> listView;
};

namespace UICollectSystem {

void InitUI(UICollect& self);
void ShowList(UICollect& self);
void RenderListItem(UICollect& self, int index, Panel& obj);

}

}
