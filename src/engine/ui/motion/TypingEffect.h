#pragma once

#include "engine/ui/widgets/TextField.h"

namespace Orvo {

// Reveals a field's text one character at a time. Its user owns it, and it does nothing once the field is
// gone.
class TypingEffect {
public:
    explicit TypingEffect(TextField& field) : field_(field) {}

    // Hides the whole text.
    void Start();
    // Shows the next character; false when there was none left.
    bool Print();
    void PrintAll(float secondsPerCharacter);
    [[nodiscard]] bool IsPrinting() const;
    // Shows the whole text.
    void Cancel();

private:
    void StopTimer();

    Handle<TextField> field_;
    Handle<Tween> timer_;
};

}
