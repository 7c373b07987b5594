#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace Orvo {

// A colour with premultiplied alpha, as textures and vertices store it.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

// A picture that the engine paints itself, such as the glyph atlas. It starts out transparent. The renderer
// keeps a copy, and brings the rows that have changed up to date before it draws a frame.
class Bitmap {
public:
    explicit Bitmap(glm::ivec2 size);
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    // No two bitmaps of a process share one.
    [[nodiscard]] uint64_t Id() const { return id_; }
    [[nodiscard]] glm::ivec2 Size() const { return size_; }
    [[nodiscard]] std::span<const Pixel> Row(int y) const;
    [[nodiscard]] std::span<Pixel> EditRow(int y);

    // Counts the edits. A row's revision is the count at its last edit.
    [[nodiscard]] uint64_t Revision() const { return revision_; }
    [[nodiscard]] uint64_t RowRevision(int y) const { return rowRevisions_[y]; }

private:
    uint64_t id_;
    glm::ivec2 size_;
    std::vector<Pixel> pixels_;
    std::vector<uint64_t> rowRevisions_;
    uint64_t revision_ = 0;
};

}
