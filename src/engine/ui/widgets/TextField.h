#pragma once

#include "engine/ui/Widget.h"

namespace Orvo {

// Text with colour tags in a box.
class TextField : public Widget {
public:
    [[nodiscard]] const std::string& Text() const;
    void SetText(std::string text);
};

}
