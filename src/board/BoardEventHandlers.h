#pragma once

#include "core/event/AEvent.h"
#include "ui/UIEvent.h"

namespace Orvo {

// The handlers that keep the puzzle header in step with the player record, each named like its event.

// Also starts the next group when it is due.
struct RefreshPuzzleComponent : AEvent<UIEvent::RefreshPuzzleComponent> {
    OrvoTask<> Run(Scene& scene, UIEvent::RefreshPuzzleComponent a) override;
};

struct ChangePuzzleComponent : AEvent<UIEvent::ChangePuzzleComponent> {
    OrvoTask<> Run(Scene& scene, UIEvent::ChangePuzzleComponent a) override;
};

struct MapMoveEnd : AEvent<UIEvent::MapMoveEnd> {
    OrvoTask<> Run(Scene& scene, UIEvent::MapMoveEnd a) override;
};

}
