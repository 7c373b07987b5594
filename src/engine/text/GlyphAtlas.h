#pragma once

#include "engine/base/Geometry.h"
#include "engine/draw/Bitmap.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Orvo {

class Typeface;
struct GlyphImage;

// Rasterised glyphs on a few pages, owned by the FontRegistry. When they are full, the page that has gone
// unused for longest is written over; never one that this frame draws from.
class GlyphAtlas {
public:
    static constexpr int PageSide = 1024;
    static constexpr int MaxPages = 6;

    struct Key {
        Typeface* face;
        // In pixels.
        int em;
        int outline;
        char32_t character;

        auto operator<=>(const Key&) const = default;
    };

    struct Glyph {
        // Null for a glyph without ink, or without room.
        const Bitmap* bitmap = nullptr;
        // In pixels from the pen.
        Rect area;
        Rect uv;
    };

    [[nodiscard]] Glyph Find(const Key& key, int64_t frame);
    [[nodiscard]] int GlyphCount() const { return static_cast<int>(entries_.size()); }

private:
    // A row of glyphs of about one height.
    struct Shelf {
        glm::ivec2 next;
        int height;
    };

    struct Page {
        [[nodiscard]] std::optional<glm::ivec2> Reserve(glm::ivec2 size);

        Bitmap bitmap{{PageSide, PageSide}};
        std::vector<Shelf> shelves;
        int64_t lastUse = 0;
    };

    struct Entry {
        Page* page = nullptr;
        Glyph glyph;
    };

    [[nodiscard]] std::optional<Entry> Store(const GlyphImage& image, int64_t frame);
    [[nodiscard]] Page* EmptyPage(int64_t frame);

    std::vector<std::unique_ptr<Page>> pages_;
    std::map<Key, Entry> entries_;
};

}
