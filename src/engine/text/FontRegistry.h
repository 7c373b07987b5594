#pragma once

#include <string>
#include <string_view>

namespace Orvo {

// The fonts by family name, and their cached glyphs. Owned by the Engine. Until a default is set, the
// first font of the built-in package serves.
class FontRegistry {
public:
    // `asset` is a font's name in the built-in package, under "Fonts/".
    void Register(std::string family, std::string_view asset);
    void SetDefault(std::string_view family);
};

}
