#pragma once

#include "app/record/UserInfo.h"

#include <bitset>
#include <cstdint>
#include <string>

namespace Orvo {

// Everything of worth in a player record, in a form that is cheap to compare after every frame.
struct Holdings {
    static constexpr int PictureCount = 15;
    // Picture by picture, in the order of their ids.
    using Pieces = std::bitset<size_t{PictureCount} * AtlasInfo::PieceCount>;

    // Throws when the record contradicts itself.
    [[nodiscard]] static Holdings Of(const UserInfo& record);
    // The pieces of `count` pictures, from the one with this index on.
    [[nodiscard]] static Pieces PiecesOf(int picture, int count = 1);

    // What a landing can give, and what one can take.
    [[nodiscard]] Pieces Winnable() const;
    [[nodiscard]] Pieces Losable() const;

    [[nodiscard]] std::string ToString() const;
    bool operator==(const Holdings&) const = default;

    int64_t cash = 0;
    // A hundred for each die, and the progress toward the next.
    int64_t points = 0;
    Pieces pieces;
};

}
