#pragma once

#include "board/MapComponent.h"
#include "core/async/OrvoTask.h"

namespace Orvo {

namespace MapComponentSystem {

void Awake(MapComponent& self, Handle<Panel> panel);
OrvoTask<> InitMapNodes(MapComponent& self);

// Does nothing while a move is running.
OrvoTask<> GotoMap(MapComponent& self, int step);
[[nodiscard]] const MapNode& GetMapNodeByLocal(const MapComponent& self);

OrvoTask<> coMoveSteps(MapComponent& self, int step);
OrvoTask<> TweenMoveXStep(MapComponent& self, float posx, float duration, int step);
// Takes the nodes that have drifted far off one end to the other.
void TweenMoveEnd(MapComponent& self);

}

}
