#pragma once

#include "engine/assets/Package.h"

namespace Orvo {

// The packages under the content folder, owned by the Engine.
class PackageManager {
public:
    // Throws when the built-in package cannot be opened.
    explicit PackageManager(std::filesystem::path contentFolder);
    ~PackageManager();

    // What is needed before any other package is open; always initialised.
    [[nodiscard]] Ref<Package> Builtin();

    [[nodiscard]] Ref<Package> TryGetPackage(std::string_view name) const;
    [[nodiscard]] Ref<Package> GetPackage(std::string_view name) const;
    Ref<Package> CreatePackage(std::string name);

    // The frame's steps, called by the Engine: the loads that were asked for before the first finish in the
    // second.
    void BeginFrame();
    void FinishLoads();

    Ref<Package> defaultPackage;

private:
    std::filesystem::path contentFolder_;
    // The built-in one comes first.
    std::vector<Ref<Package>> packages_;
};

}
