#pragma once

#include "core/Ref.h"
#include "core/async/OrvoTask.h"
#include "core/toolbox/process/Process.h"

// Starts other programs and waits for them.
namespace Orvo::ProcessHelper {

// Never waits itself. Spaces separate the arguments, double quotes keep them together, and \" is a
// quote; nothing else is interpreted. With `waitExit`, a WaitExitAsync holds the process, and with
// it its pipes, until it exits.
Ref<Process> Run(const std::string& exe, const std::string& arguments,
                 const std::filesystem::path& workingDirectory = ".", bool waitExit = false);

// Continues through the calling thread's synchronization context, which must exist.
OrvoTask<> WaitExitAsync(Ref<Process> process);

// For any thread; gives the exit code.
[[nodiscard]] std::shared_future<int> WaitForExitAsync(const Process& process);

}
