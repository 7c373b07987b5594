#pragma once

#include "engine/ui/widgets/Panel.h"

namespace Orvo {

// A panel that answers a press. A two-state button flips `selected` before its handler runs, and a
// greyed one still takes clicks.
class Button : public Panel {
public:
    [[nodiscard]] std::string Title() const;
    void SetTitle(std::string title);
    void SetIcon(std::string_view url);

    bool selected = false;
    bool grayed = false;
};

}
