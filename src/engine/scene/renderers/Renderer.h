#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Attachment.h"

namespace Orvo {

class DrawList;
struct Sprite;

// An attachment that can be seen.
class Renderer : public Attachment {
public:
    Color color;
    int sortingOrder = 0;

private:
    friend class SceneView;

    void Show(SceneView& view, const Placement& placement) const final;

    virtual void Draw(DrawList& list, const Placement& placement) const = 0;
    // The sprite, when all it draws is that sprite as it is, centred on the object.
    [[nodiscard]] virtual const Sprite* PlainSprite() const { return nullptr; }
};

}
