/*
 * Keeps the packages and spreads their asynchronous loads over frames. LoadAsync queues a load in
 * its package, BeginFrame makes the queued ones due, and FinishLoads runs those, so the two must
 * be called in that order.
 */
#include "engine/assets/PackageManager.h"

#include "core/Exception.h"

#include <algorithm>
#include <utility>

namespace Orvo {

PackageManager::PackageManager(std::filesystem::path contentFolder) : contentFolder_(std::move(contentFolder))
{
    // Must be the first package made, because Builtin returns the front of the list.
    CreatePackage("Builtin")->Open();
}

PackageManager::~PackageManager()
{
    // The game may keep a package for longer, but its callbacks must not outlast the engine.
    for (const Ref<Package>& package : packages_) {
        package->requested_.clear();
        package->due_.clear();
    }
}

Ref<Package> PackageManager::Builtin()
{
    return packages_.front();
}

Ref<Package> PackageManager::TryGetPackage(std::string_view name) const
{
    const auto found =
        std::ranges::find(packages_, name, [](const auto& package) { return package->Name(); });
    return found == packages_.end() ? Ref<Package>() : *found;
}

Ref<Package> PackageManager::GetPackage(std::string_view name) const
{
    Ref<Package> package = TryGetPackage(name);
    if (!package) {
        throw Exception("there is no package \"" + std::string(name) + "\"");
    }
    return package;
}

Ref<Package> PackageManager::CreatePackage(std::string name)
{
    if (TryGetPackage(name)) {
        throw Exception("the package \"" + name + "\" exists already");
    }
    // Built before the call below moves `name` away.
    std::filesystem::path folder = contentFolder_ / name;
    return packages_.emplace_back(std::make_shared<Package>(std::move(name), std::move(folder)));
}

void PackageManager::BeginFrame()
{
    // Loads requested from here on wait for the next BeginFrame: one asked for in frame 5 after
    // this step finishes in frame 6.
    for (const Ref<Package>& package : packages_) {
        package->due_ = std::exchange(package->requested_, {});
    }
}

void PackageManager::FinishLoads()
{
    // NOLINTNEXTLINE(modernize-loop-convert): by index, because a callback may create a package.
    for (size_t index = 0; index < packages_.size(); ++index) {
        // Taking the list out first keeps it valid when a callback adds a package and `packages_`
        // reallocates. The owner is tested just before its own load, since an earlier callback may
        // have ended it.
        for (const Package::PendingLoad& load : std::exchange(packages_[index]->due_, {})) {
            if (!load.owner.IsOver()) {
                load.finish();
            }
        }
    }
}

}
