#pragma once

#include "engine/scene/Attachment.h"

#include <string>
#include <string_view>

namespace Orvo {

// Plays keyframed clips on its object and those below it, while the object is active.
class Animator : public Attachment {
public:
    // From the clip's start, whose pose applies at once. An unknown state throws.
    void Play(std::string_view state);
    [[nodiscard]] const std::string& State() const;
};

}
