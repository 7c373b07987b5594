/*
 * Caches rasterised glyphs in shared bitmaps. On a miss, Find rasterises the glyph and Store
 * reserves a place for it, trying the existing pages before EmptyPage adds or recycles one. Find
 * also stamps the page with the frame, by which EmptyPage picks the page to recycle, so callers
 * must pass the current frame.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/backend/Typeface.h"

#include <algorithm>

namespace Orvo {

namespace {

// A glyph is drawn with one clear pixel round it, for a soft edge when it is turned or scaled, and filtering
// reads one more.
constexpr int Margin = 2;
constexpr int ShelfStep = 8;

void PaintWithMargin(Bitmap& bitmap, glm::ivec2 corner, const GlyphImage& image)
{
    // The margin is cleared too, since a recycled page still holds the pixels of its former
    // glyphs.
    for (int y = -Margin; y < image.size.y + Margin; ++y) {
        const auto row = bitmap.EditRow(corner.y + Margin + y).subspan(corner.x, image.size.x + 2 * Margin);
        std::ranges::fill(row, Pixel{});
        for (int x = 0; y >= 0 && y < image.size.y && x < image.size.x; ++x) {
            const uint8_t coverage = image.coverage[y * image.size.x + x];
            row[Margin + x] = {coverage, coverage, coverage, coverage};
        }
    }
}

}

GlyphAtlas::Glyph GlyphAtlas::Find(const Key& key, int64_t frame)
{
    auto place = entries_.find(key);
    if (place == entries_.end()) {
        const GlyphImage image = key.face->Rasterise(key.character, key.em, key.outline);
        // A glyph without ink gets an entry with no page, so it isn't rasterised again. A failure
        // for want of room isn't kept, and the next call retries.
        const std::optional<Entry> entry = image.coverage.empty() ? Entry{} : Store(image, frame);
        if (!entry) {
            return {};
        }
        place = entries_.emplace(key, *entry).first;
    }
    if (Page* page = place->second.page) {
        page->lastUse = frame;
    }
    return place->second.glyph;
}

std::optional<GlyphAtlas::Entry> GlyphAtlas::Store(const GlyphImage& image, int64_t frame)
{
    const auto storeOn = [&image](Page& page) -> std::optional<Entry> {
        const std::optional<glm::ivec2> corner = page.Reserve(image.size + 2 * Margin);
        if (!corner) {
            return std::nullopt;
        }
        PaintWithMargin(page.bitmap, *corner, image);
        // Takes in one of the two margin pixels on each side: a 10 by 12 image reserves 14 by 16,
        // of which 12 by 14 is drawn.
        const glm::vec2 size = image.size + 2;
        const Rect uv{glm::vec2(*corner + Margin - 1) / float{PageSide}, size / float{PageSide}};
        return Entry{&page, {&page.bitmap, {image.offset - 1, size}, uv}};
    };
    for (const auto& page : pages_) {
        if (const std::optional<Entry> entry = storeOn(*page)) {
            return entry;
        }
    }
    Page* page = EmptyPage(frame);
    return page ? storeOn(*page) : std::nullopt;
}

GlyphAtlas::Page* GlyphAtlas::EmptyPage(int64_t frame)
{
    if (pages_.size() < MaxPages) {
        return pages_.emplace_back(std::make_unique<Page>()).get();
    }
    Page* page = std::ranges::min_element(pages_, {}, &Page::lastUse)->get();
    // If even the page unused for longest was used in this frame, so were the others, and glyphs
    // already handed out still point at them.
    if (page->lastUse == frame) {
        return nullptr;
    }
    // The page's entries go before its space is handed out again, or their keys would find the
    // pixels of other glyphs.
    std::erase_if(entries_, [page](const auto& entry) { return entry.second.page == page; });
    page->shelves.clear();
    return page;
}

std::optional<glm::ivec2> GlyphAtlas::Page::Reserve(glm::ivec2 size)
{
    // Rounds up to a multiple of 8, so that similar heights share a shelf: 17 becomes 24, and 16
    // stays.
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::ranges::find_if(
        shelves, [&](const Shelf& one) { return one.height == height && one.next.x + size.x <= PageSide; });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().next.y + shelves.back().height;
        if (top + height > PageSide || size.x > PageSide) {
            return std::nullopt;
        }
        shelf = shelves.insert(shelves.end(), {{0, top}, height});
    }
    const glm::ivec2 corner = shelf->next;
    shelf->next.x += size.x;
    return corner;
}

}
