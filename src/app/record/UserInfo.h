#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Orvo {

// One picture being collected. Its id is a multiple of 10, and its pieces are the nine ids after it.
struct AtlasInfo {
    static constexpr int PieceCount = 9;
    static constexpr int IdStep = 10;

    [[nodiscard]] static constexpr int PictureOf(int piece) { return piece / IdStep * IdStep; }

    bool operator==(const AtlasInfo&) const = default;

    int id = 0;
    bool complete = false;
    // The pieces won, in the order won.
    std::vector<int> collectAtlas;
};

// The player's whole progress, owned by UserData. The members' names and order are the stored format.
struct UserInfo {
    static constexpr int PointsPerDie = 100;
    static constexpr int GroupSize = 3;

    bool operator==(const UserInfo&) const = default;

    int user_id = 0;
    // The completed picture shown in the hall, or 0.
    int hall_atlas_id = 0;
    bool first_pay = false;
    int cash = 0;
    int dice = 0;
    int dice_prog = 0;
    int guide_id = 0;
    bool isRate = false;
    int dayWinCount = 0;
    // The date of the first start, "yyyy-MM-dd".
    std::optional<std::string> resetRateTime;
    // The last dealt bet.
    std::optional<std::vector<int>> betChips;
    std::vector<int> collectFull;
    // The current group of pictures by id, in the order added.
    std::vector<std::pair<int, AtlasInfo>> collectingTask;
};

}
