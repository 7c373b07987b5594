#pragma once

#include "engine/scene/Attachment.h"

namespace Orvo {

// The post-processing of every camera that has it switched on.
class Volume : public Attachment {
public:
    float vignette = 0;
};

}
