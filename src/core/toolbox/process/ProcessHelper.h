#pragma once

#include "core/Ref.h"
#include "core/async/OrvoTask.h"
#include "core/toolbox/process/Process.h"

// Starts other programs and waits for them.
namespace Orvo::ProcessHelper {

// Never waits itself. Spaces separate the arguments, double quotes keep them together, and \" is a
// quote; nothing else is interpreted. On any thread, the child is held until it exits whether or not
// the handle is kept (see Process); `waitExit` adds a WaitExitAsync where the thread has a
// synchronization context to continue on.
Ref<Process> Run(const std::string& exe, const std::string& arguments,
                 const std::filesystem::path& workingDirectory = ".", bool waitExit = false);

// Continues through the calling thread's synchronization context, which must exist. Keeps only the
// exit, not the handle.
OrvoTask<> WaitExitAsync(Ref<Process> process);

// For any thread; gives the exit code.
[[nodiscard]] std::shared_future<int> WaitForExitAsync(const Process& process);

}
