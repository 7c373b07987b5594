#pragma once

#include "ui/WindowId.h"

namespace Orvo {

// The game's commands, all published on the client scene.
namespace EventCMD {

struct AfterCreateClientScene {};

struct AppStartInitFinish {};

struct EnterGameScene {};

struct ExitGameScene {
    // The window to open afterwards; Invaild means the hall.
    WindowId windowId = WindowId::Invaild;
};

}

}
