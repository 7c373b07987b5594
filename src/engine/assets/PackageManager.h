#pragma once

#include "engine/assets/Package.h"

namespace Orvo {

// The packages under the content folder, owned by the Engine.
class PackageManager {
public:
    // What is needed before any other package is open; always initialised.
    [[nodiscard]] Ref<Package> Builtin();

    [[nodiscard]] Ref<Package> TryGetPackage(std::string_view name) const;
    [[nodiscard]] Ref<Package> GetPackage(std::string_view name) const;
    Ref<Package> CreatePackage(std::string name);

    Ref<Package> defaultPackage;
};

}
