/*
 * Declares the call that enters this module's systems, handlers and entry function.
 */
#pragma once

namespace Orvo {

class Assembly;

void RegisterAppTypes(Assembly& assembly);

}
