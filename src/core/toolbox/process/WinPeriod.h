#pragma once

// The resolution of the operating system's timers.
namespace Orvo::WinPeriod {

// On Windows, asks for 1 ms. Other systems are finer than that already, and nothing is done.
void Init();

}
