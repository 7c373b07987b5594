#pragma once

namespace Orvo {

// Finds broken content on the loading screen, before the saved game is touched or a stake is at risk.
namespace ContentCheck {

// Throws with the file and the cause. Nothing that it reads counts as loaded afterwards. A process that
// starts the game over and over on the same content, as tests do, has it checked once.
void Run();

}

}
