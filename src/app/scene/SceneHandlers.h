#pragma once

#include "app/EventCMD.h"
#include "core/event/AEvent.h"
#include "core/event/EntryEvent.h"

namespace Orvo {

// The handlers that build the client scene, show the first screen, and enter and leave the table.

struct EntryEvent1_InitClient : AEvent<EntryEvent1> {
    OrvoTask<> Run(Scene& scene, EntryEvent1 args) override;
};

struct AppStartInitFinish_ShowUI : AEvent<EventCMD::AppStartInitFinish> {
    OrvoTask<> Run(Scene& scene, EventCMD::AppStartInitFinish args) override;
};

struct EnterGameScene : AEvent<EventCMD::EnterGameScene> {
    OrvoTask<> Run(Scene& scene, EventCMD::EnterGameScene args) override;
};

struct ExitGameScene : AEvent<EventCMD::ExitGameScene> {
    OrvoTask<> Run(Scene& scene, EventCMD::ExitGameScene args) override;
};

}
