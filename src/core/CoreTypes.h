#pragma once

namespace Orvo {

class Assembly;

// Adds the framework's own systems and handlers to a registration table. Without them ObjectWait
// never tells its waiters that it was destroyed, and coroutine locks never time out.
void RegisterCoreTypes(Assembly& assembly);

}
