/*
 * Declares the call that registers the table's lifecycle hooks with an assembly.
 */
#pragma once

namespace Orvo {

class Assembly;

void RegisterTableTypes(Assembly& assembly);

}
