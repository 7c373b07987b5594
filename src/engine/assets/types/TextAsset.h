/*
 * Gives packages a text type: Load matches AssetType against the index and calls Read.
 */
#pragma once

#include <string>
#include <string_view>

namespace Orvo {

class AssetSource;

// A file's whole text.
struct TextAsset {
    static constexpr std::string_view AssetType = "text";
    static TextAsset Read(const AssetSource& source);

    std::string text;
};

}
