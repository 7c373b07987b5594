#pragma once

#include "engine/ui/Widget.h"

#include <vector>

namespace Orvo {

class GameDriver;

// What a sensible player knows of the windows: where to tap to get on with the game.
namespace Controls {

struct Choice {
    glm::vec2 point{0};
    int weight = 0;
};

enum class Aim {
    // Bet, play, roll and shop.
    Enjoy,
    // Only what takes a round, a window or the tutorial a step further. Some such tap must always turn up.
    Advance,
    // Close whatever is open and leave the table, once the tutorial allows it.
    GoHome,
};

// The taps that can be made at this moment.
[[nodiscard]] std::vector<Choice> For(GameDriver& game, Aim aim);

// Every button of the open windows that is not hidden or switched off, covered or not.
[[nodiscard]] std::vector<Choice> AllButtons(GameDriver& game);

}

}
