#pragma once

#include "core/Ref.h"
#include "engine/assets/types/Sprite.h"

#include <string>
#include <string_view>
#include <vector>

namespace Orvo {

enum class CardColor { None, Clubs, Diamonds, Hearts, Spades };

// One of the 52 faces.
struct CardImage {
    static constexpr int AceValue = 11;
    static constexpr int TenValue = 10;

    // The sprite is named for its rank and its suit in lower case, "10hearts"; `suit` is a CardColor's name.
    CardImage(Ref<const Sprite> sprite, std::string_view suit);

    int value = 0;
    CardColor color = CardColor::None;
    std::string name;
    Ref<const Sprite> img;
    bool isAce = false;
};

// The asset that lists the faces.
struct SO_CardImage {
    static constexpr std::string_view AssetType = "data";
    static SO_CardImage Read(const AssetSource& source);

    std::vector<CardImage> images;
};

}
