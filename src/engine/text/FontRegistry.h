#pragma once

#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"

#include <map>
#include <string>
#include <string_view>

namespace Orvo {

// The fonts by family name, and their cached glyphs. Owned by the Engine. Until a default is set, the
// first font of the built-in package serves.
class FontRegistry {
public:
    // `asset` is a font's name in the built-in package, under "Fonts/". Throws when it is missing or
    // malformed.
    void Register(std::string family, std::string_view asset);
    // The family may be registered later.
    void SetDefault(std::string_view family);

    // Throws when there is no font at all.
    [[nodiscard]] Font& Default();
    [[nodiscard]] GlyphAtlas& Atlas() { return atlas_; }

private:
    Font& Open(const std::string& address);

    // By address. None is ever closed, since layouts and the atlas point at them.
    std::map<std::string, Font> fonts_;
    std::map<std::string, Font*> families_;
    std::string defaultFamily_;
    Font* default_ = nullptr;
    GlyphAtlas atlas_;
};

}
