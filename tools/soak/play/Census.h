#pragma once

#include <cstdint>

namespace Orvo {

class GameDriver;

// What the running game keeps alive. Two that are taken in the same situation tell whether anything grows.
struct Census {
    // Loads every template and sprite first, so that first uses do not pass for growth.
    [[nodiscard]] static Census Take(GameDriver& game);

    // Throws when there are more entities or objects than before, or more than `spareBytes` more memory.
    void RequireNoGrowthSince(const Census& earlier, int64_t spareBytes) const;

    int64_t entities = 0;
    // Scene objects and widgets, without the sounds, which are made on first use and kept.
    int64_t objects = 0;
    // In use on the heap.
    int64_t bytes = 0;
};

}
