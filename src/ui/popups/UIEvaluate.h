#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/widgets/Button.h"
#include "ui/window/UIView.h"

namespace Orvo {

// Asks the player to rate the app. It cannot see a rating being given: coming back to the app some time
// after the review flow started counts as one.
class UIEvaluate : public UIView<WindowId::UIEvaluate>, public IDestroy {
public:
    Handle<Button> btnLater;
    Handle<Button> btnRate;
    // The real time in seconds at which the review flow was last started, or 0.
    float timeUnFocus = 0;
    Signal<>::Id focusListener = 0;
};

namespace UIEvaluateSystem {

void InitUI(UIEvaluate& self);
void Destroy(UIEvaluate& self);
void OpenWriteRateReview(UIEvaluate& self);
void CompleteEvaluate(UIEvaluate& self);
void Application_focusChanged(UIEvaluate& self, bool hasFocus);

}

}
