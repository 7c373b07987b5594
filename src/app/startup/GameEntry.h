#pragma once

#include "core/async/OrvoTask.h"

#include <string_view>

namespace Orvo {

// The way from the start scene to "InitScene", where GameEntrance takes over.
namespace GameEntry {

// The loader calls it by name.
void Start();
OrvoTask<> StartAsync();

// Ends a start-up that cannot go on: tells the player why, and quits with a non-zero status.
void Fail(std::string_view cause);

}

}
