/*
 * Declares the call that adds the board's types to an assembly.
 */
#pragma once

namespace Orvo {

class Assembly;

void RegisterBoardTypes(Assembly& assembly);

}
