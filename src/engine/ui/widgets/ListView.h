#pragma once

#include "engine/ui/package/WidgetSpec.h"
#include "engine/ui/widgets/Panel.h"

namespace Orvo {

// A panel that lays out copies of one component and keeps those it no longer shows for reuse.
class ListView : public Panel {
public:
    ListView(Stage& stage, const WidgetSpec& spec);

    // Appends an item that carries `data`, and has the item renderer, if any, draw it at once.
    Panel& AddItemFromPool(std::any data = {});
    void RemoveChildrenToPool();

    [[nodiscard]] float ContentHeight() const override;

    std::function<void(int index, Panel& item)> itemRenderer;

private:
    [[nodiscard]] Panel& TakeFromPool();
    [[nodiscard]] float InnerWidth() const;
    void LayOutRows(int columns, float left) const;
    void LayOutOneRow() const;

    void LayOutChildren() const override;
    [[nodiscard]] bool IsOutOfSight(const Widget& child, const DrawContext& content) const override;
    void OnDisposed() override;

    ListSpec spec_;
    std::vector<Handle<Widget>> pool_;
};

}
