/*
 * Turns a package's index into entries and hands out shared slots for the assets they describe.
 * Open fills the entries, and Claim, behind the header's Load, reads an asset the first time its
 * address and C++ type are asked for. IsLoaded lets LoadAsync see whether that reading is already
 * done.
 */
#include "engine/assets/Package.h"

#include "core/Exception.h"
#include "engine/Engine.h"
#include "engine/base/ReadFile.h"

namespace Orvo {

Package::Package(std::string name, std::filesystem::path folder)
    : name_(std::move(name)), folder_(std::move(folder))
{
}

OrvoTask<> Package::InitializeOffline()
{
    co_await Engine::Get().NextFrame();
    Open();
}

void Package::Open()
{
    if (isOpen_) {
        return;
    }
    const std::filesystem::path index = folder_ / "index.json";
    for (const auto& [address, description] : JsonNode::Parse(ReadFile(index), index).Members()) {
        entries_.emplace(address, Entry{description["type"].As<std::string>(), description, {}});
    }
    // Set last, so an index that throws halfway leaves the package closed and Claim still refuses.
    // Another Open then reads the index again, and `emplace` keeps the entries already there.
    isOpen_ = true;
}

std::vector<std::string> Package::Addresses(std::string_view type) const
{
    std::vector<std::string> addresses;
    for (const auto& [address, entry] : entries_) {
        if (entry.type == type) {
            addresses.push_back(address);
        }
    }
    return addresses;
}

AssetHandle Package::Claim(std::string_view address, std::string_view assetType, std::type_index type,
                           Reader read)
{
    if (!isOpen_) {
        throw Exception("the package \"" + name_ + "\" is not initialised");
    }
    const auto found = entries_.find(address);
    // An address of another type gives the same empty handle as an unknown one.
    if (found == entries_.end() || found->second.type != assetType) {
        return {};
    }
    std::shared_ptr<AssetHandle::Slot>& slot = found->second.slots[type];
    if (!slot) {
        slot = std::make_shared<AssetHandle::Slot>(type);
    }
    // When `read` throws, the slot stays without an asset, so the next claim tries again.
    if (!slot->asset) {
        slot->asset = read(AssetSource(*this, found->first, found->second.description));
    }
    return AssetHandle(slot);
}

bool Package::IsLoaded(std::string_view address, std::type_index type) const
{
    const auto entry = entries_.find(address);
    if (entry == entries_.end()) {
        return false;
    }
    const auto slot = entry->second.slots.find(type);
    return slot != entry->second.slots.end() && slot->second->asset;
}

}
