#pragma once

#include "engine/ui/widgets/Panel.h"

namespace Orvo {

// A panel that lays out copies of one component and keeps those it no longer shows for reuse.
class ListView : public Panel {
public:
    // Appends an item that carries `data`, and has the item renderer, if any, draw it at once.
    Panel& AddItemFromPool(std::any data = {});
    void RemoveChildrenToPool();

    std::function<void(int index, Panel& item)> itemRenderer;
};

}
