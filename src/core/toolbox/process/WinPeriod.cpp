#include "core/toolbox/process/WinPeriod.h"

#ifdef _WIN32
#include <windows.h>
#pragma comment(lib, "winmm")
#endif

namespace Orvo {

void WinPeriod::Init()
{
#ifdef _WIN32
    timeBeginPeriod(1);
#endif
}

}
