#pragma once

#include "core/async/OrvoTask.h"

namespace Orvo {

class UIManage;

// Opens and closes the tutorial's window. Every closing advances the tutorial by one step.
namespace UIGuideHelper {

// The window opens 10 ms later, and no touch is taken until then.
void ShowUIGuide();
OrvoTask<> coShowUIGuide(UIManage& windows);
void CloseUIGuide();

// The same, but only when the tutorial is at that GuideStep.
void ShowUIGuideAt(int step);
void CloseUIGuideAt(int step);

}

}
