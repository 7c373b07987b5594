/*
 * Declares the one call that registers the UI's classes, systems and handlers.
 */
#pragma once

namespace Orvo {

class Assembly;

void RegisterUITypes(Assembly& assembly);

}
