#pragma once

#include <cstdint>

namespace Orvo {

// The three things that the soak can put the game through. Each prints what it did, and throws at the first
// fault. docs/soak.md describes them.
namespace Trials {

// One new player for each seed from this one on, until that much game time has been played.
void PlayRandomGames(uint32_t firstSeed, double hours);

// One visit to the table, in which nothing may grow.
void SitThrough(uint32_t seed, int hands);

// One player, whose game is killed again and again.
void KillGames(uint32_t seed, int kills);

}

}
