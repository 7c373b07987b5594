#pragma once

#include "core/log/LogWriter.h"
#include "core/world/Singleton.h"

namespace Orvo {

// The logger behind Log. It filters nothing.
class OrvoLogger : public Singleton<OrvoLogger>, public LogWriter {};

}
