#pragma once

#include "core/async/OrvoTask.h"
#include "core/entity/Scene.h"

#include <string>

namespace Orvo {

namespace GameSceneFactory {

// The client scene with the game's services on it.
OrvoTask<Ref<Scene>> CreateClientScene(int zone, std::string name);

}

}
