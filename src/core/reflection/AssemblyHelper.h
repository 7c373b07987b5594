#pragma once

#include "core/reflection/Assembly.h"

#include <vector>

// Joins registration tables into the one list that the event system takes.
namespace Orvo::AssemblyHelper {

// Every type of every table, in order. A type listed again replaces the earlier entry in its place.
[[nodiscard]] std::vector<Type> GetAssemblyTypes(const std::vector<const Assembly*>& assemblies);

}
