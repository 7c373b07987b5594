#pragma once

#include "engine/scene/Attachment.h"

#include <string>

namespace Orvo {

// A line of text with colour tags in the scene.
class Label : public Attachment {
public:
    std::string text;
    // In tenths of a unit.
    float fontSize = 5;
};

}
