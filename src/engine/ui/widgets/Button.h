#pragma once

#include "engine/ui/widgets/Panel.h"

namespace Orvo {

// A panel that answers a press. A two-state button flips `selected` before its handler runs, and a
// greyed one still takes clicks.
class Button : public Panel {
public:
    Button(Stage& stage, const WidgetSpec& spec);

    [[nodiscard]] std::string Title() const;
    void SetTitle(std::string title);
    [[nodiscard]] std::string Icon() const;
    void SetIcon(std::string_view url);

    [[nodiscard]] bool Meets(const ButtonCondition& condition) const;

    bool selected = false;
    bool grayed = false;

private:
    void OnBuilt(const WidgetSpec& spec) override;
    void DrawContent(DrawList& list, const DrawContext& context) override;
    [[nodiscard]] bool TakesClicks() const override { return true; }
    void SetPressed(bool pressed) override;
    void Click() override;

    // The title of a button that has no field for it.
    std::string title_;
    std::string soundUrl_;
    bool toggle_;
    bool pressed_ = false;
    // Scales the picture alone: neither `scale` nor the hit test knows of it.
    float squash_ = 1;
    Handle<Tween> rebound_;
};

}
