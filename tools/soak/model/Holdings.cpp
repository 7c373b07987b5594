/*
 * Condenses a player record into cash, dice points and one bit for each piece, and works out which
 * pieces a landing may give or take. Of checks the record as it converts it, and the other sets
 * are built from the ranges of bits that PiecesOf makes.
 */
#include "soak/model/Holdings.h"

#include "soak/Require.h"

namespace Orvo {

namespace {

constexpr int FirstPicture = 10010;

int IndexOf(int picture)
{
    return (picture - FirstPicture) / AtlasInfo::IdStep;
}

}

Holdings Holdings::Of(const UserInfo& record)
{
    Require(record.cash >= 0 && record.dice >= 0 && record.dice_prog >= 0 &&
                record.dice_prog < UserInfo::PointsPerDie,
            "out of range: cash {}, dice {}, dice_prog {}", record.cash, record.dice, record.dice_prog);
    Holdings holdings{.cash = record.cash,
                      .points = int64_t{record.dice} * UserInfo::PointsPerDie + record.dice_prog};

    // Counts every entry, while the bits merge equal ones, so a duplicate shows as a difference at
    // the end.
    size_t listed = record.collectFull.size() * AtlasInfo::PieceCount;
    for (const int picture : record.collectFull) {
        holdings.pieces |= PiecesOf(IndexOf(picture));
    }
    for (const auto& [picture, atlas] : record.collectingTask) {
        Require(atlas.complete == (atlas.collectAtlas.size() == AtlasInfo::PieceCount),
                "picture {} is marked wrongly for its {} pieces", picture, atlas.collectAtlas.size());
        // A complete picture counts through collectFull alone; adding it here would count it
        // twice.
        if (!atlas.complete) {
            listed += atlas.collectAtlas.size();
            for (const int piece : atlas.collectAtlas) {
                // Piece ids follow their picture's id: 10011 in picture 10010 is bit 0.
                holdings.pieces.set(IndexOf(picture) * AtlasInfo::PieceCount + piece - picture - 1);
            }
        }
    }
    Require(listed == holdings.pieces.count(), "the record lists a piece or a picture twice");
    return holdings;
}

Holdings::Pieces Holdings::PiecesOf(int picture, int count)
{
    // The ones are made in a 64-bit word, so count times PieceCount must stay below 64.
    return Pieces((1ULL << (count * AtlasInfo::PieceCount)) - 1) << size_t{AtlasInfo::PieceCount} * picture;
}

Holdings::Pieces Holdings::Winnable() const
{
    Pieces missing;
    // Stops at the first group with a gap, so later groups give nothing until it is full. With all
    // groups full the result is empty.
    for (int first = 0; missing.none() && first < PictureCount; first += UserInfo::GroupSize) {
        missing = PiecesOf(first, UserInfo::GroupSize) & ~pieces;
    }
    return missing;
}

Holdings::Pieces Holdings::Losable() const
{
    Pieces loose;
    for (int picture = 0; picture < PictureCount; ++picture) {
        // A complete picture is left out: its pieces cannot be lost.
        if ((PiecesOf(picture) & ~pieces).any()) {
            loose |= PiecesOf(picture) & pieces;
        }
    }
    return loose;
}

std::string Holdings::ToString() const
{
    return fmt::format("cash {}, dice points {}, {} pieces", cash, points, pieces.count());
}

}
