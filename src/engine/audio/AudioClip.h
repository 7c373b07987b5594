#pragma once

#include <string>
#include <string_view>

namespace Orvo {

class AssetSource;

// A sound's description. Its samples are loaded by the mixer when it is first played.
struct AudioClip {
    static constexpr std::string_view AssetType = "audio";
    static AudioClip Read(const AssetSource& source);

    std::string name;
    std::string file;
    double seconds = 0;
};

}
