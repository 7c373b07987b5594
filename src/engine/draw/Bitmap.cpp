/*
 * Stores pixels row by row and numbers each edit, so that a reader can tell which rows have
 * changed.
 */
#include "engine/draw/Bitmap.h"

namespace Orvo {

namespace {
uint64_t lastId = 0;
}

Bitmap::Bitmap(glm::ivec2 size)
    : id_(++lastId), size_(size), pixels_(static_cast<size_t>(size.x) * size.y), rowRevisions_(size.y)
{
}

std::span<const Pixel> Bitmap::Row(int y) const
{
    return std::span(pixels_).subspan(static_cast<size_t>(y) * size_.x, size_.x);
}

std::span<Pixel> Bitmap::EditRow(int y)
{
    // The row counts as changed once it is handed out, written to or not.
    rowRevisions_[y] = ++revision_;
    return std::span(pixels_).subspan(static_cast<size_t>(y) * size_.x, size_.x);
}

}
