/*
 * Opens fonts of the built-in package once per address and maps family names to them. Default
 * resolves the chosen family on demand and remembers it in default_, which Register and SetDefault
 * clear because either may change the answer. Pointers to the fonts stay valid, since a std::map
 * doesn't move its elements.
 */
#include "engine/text/FontRegistry.h"

#include "core/Exception.h"
#include "engine/Engine.h"
#include "engine/assets/PackageManager.h"

namespace Orvo {

namespace {

struct FontFile {
    static constexpr std::string_view AssetType = "font";
    static FontFile Read(const AssetSource& source) { return {source.Bytes()}; }

    std::string bytes;
};

}

void FontRegistry::Register(std::string family, std::string_view asset)
{
    // Open runs before the map is touched, so a font that fails to load leaves an earlier
    // registration in place.
    families_.insert_or_assign(std::move(family), &Open("Fonts/" + std::string(asset)));
    default_ = nullptr;
}

void FontRegistry::SetDefault(std::string_view family)
{
    defaultFamily_ = family;
    default_ = nullptr;
}

Font& FontRegistry::Default()
{
    if (default_) {
        return *default_;
    }
    // A family that isn't registered is no error: the first font address serves until Register
    // clears the cached choice.
    if (const auto family = families_.find(defaultFamily_); family != families_.end()) {
        default_ = family->second;
    } else {
        const auto addresses = Engine::Get().Packages().Builtin()->Addresses(FontFile::AssetType);
        if (addresses.empty()) {
            throw KeyNotFoundException("the built-in package has no font");
        }
        default_ = &Open(addresses.front());
    }
    return *default_;
}

Font& FontRegistry::Open(const std::string& address)
{
    if (const auto known = fonts_.find(address); known != fonts_.end()) {
        return known->second;
    }
    AssetHandle handle = Engine::Get().Packages().Builtin()->Load<FontFile>(address);
    const Ref<const FontFile> file = handle.Get<FontFile>();
    handle.Release();
    if (!file) {
        throw KeyNotFoundException("there is no font \"" + address + '"');
    }
    try {
        // A constructor that throws adds no entry, so a later call tries again.
        return fonts_.try_emplace(address, file->bytes).first->second;
    } catch (const Exception& fault) {
        throw Exception(address + ": " + fault.what());
    }
}

}
