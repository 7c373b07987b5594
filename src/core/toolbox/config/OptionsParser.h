#pragma once

#include "core/world/Options.h"

#include <string>
#include <vector>

// Fills an Options record from a command line such as `--AppType=Watcher --LogLevel 3`. The host
// then hands it to World::AddSingleton.
namespace Orvo::OptionsParser {

// The arguments leave out the program's name. Throws ArgumentException for any that is not understood.
[[nodiscard]] Ref<Options> Parse(const std::vector<std::string>& arguments);

[[nodiscard]] std::string Help();

}
