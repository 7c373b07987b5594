#pragma once

namespace Orvo {

class Assembly;
class Engine;

// The game's code module: every system, handler and window class, in the order of registration.
[[nodiscard]] Assembly MakeGameAssembly();

// Loads the start scene, whose loader takes it from there. Once for each Engine.
void LaunchGame(Engine& engine);

}
