/*
 * Turns a package's index entry into a path below the package's folder, and reads that file as
 * bytes or JSON.
 */
#include "engine/assets/AssetSource.h"

#include "engine/assets/Package.h"
#include "engine/base/ReadFile.h"

#include <algorithm>

namespace Orvo {

AssetSource::AssetSource(Package& owner, const std::string& address, JsonNode indexEntry)
    : owner_(owner), address_(address), indexEntry_(std::move(indexEntry))
{
}

std::string AssetSource::Name() const
{
    return std::filesystem::path(address_).stem();
}

std::filesystem::path AssetSource::File() const
{
    return File(indexEntry_["file"]);
}

std::filesystem::path AssetSource::File(const JsonNode& name) const
{
    const std::filesystem::path relative = name.As<std::string>();
    // Compares whole path parts: "a/../b" fails although it would end up inside, while "a..b"
    // passes. An absolute path would replace the folder in the join below.
    if (relative.is_absolute() || std::find(relative.begin(), relative.end(), "..") != relative.end()) {
        name.Fail("the file is outside the package");
    }
    return owner_.Folder() / relative;
}

std::string AssetSource::Bytes() const
{
    return ReadFile(File());
}

JsonNode AssetSource::Json() const
{
    return JsonNode::Parse(Bytes(), File());
}

}
