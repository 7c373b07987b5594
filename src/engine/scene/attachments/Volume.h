#pragma once

#include "engine/scene/Attachment.h"

namespace Orvo {

// The post-processing of every camera that has it switched on.
class Volume : public Attachment {
public:
    // How dark the corners are, from 0 to 1.
    float vignette = 0;

private:
    void Show(SceneView& view, const Placement& placement) const override;
};

}
