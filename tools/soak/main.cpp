// Plays the game at random for hours, and fails at the first thing that goes wrong. See docs/soak.md.

#include "soak/Trials.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace Orvo {

namespace {

int Main(int argc, char** argv)
{
    uint32_t seed = 1;
    double hours = 1;
    int hands = 0;
    int kills = 0;

    CLI::App options("Plays Orvo Blackjack at random, and fails at the first thing that goes wrong.", "soak");
    options.add_option("--seed", seed, "The first seed")->type_name("N")->capture_default_str();
    // At most one of the three may be given; with none, the default of one hour is played.
    CLI::App& trial = *options.add_option_group("Trials")->require_option(0, 1);
    trial.add_option("--hours", hours, "Play this much game time, with a new player for each seed")
        ->type_name("H")
        ->capture_default_str();
    trial.add_option("--hands", hands, "Play this many hands in one visit to the table")->type_name("N");
    trial.add_option("--kills", kills, "Kill the game this many times, and start it again")->type_name("N");
    CLI11_PARSE(options, argc, argv);

    // Into a pipe or file, output would otherwise wait in a full buffer. Line by line, the last
    // seed is out before a crash, and a fork finds no finished lines to copy.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // A count of zero or less is the same as none, and falls through to the next trial.
    if (kills > 0) {
        Trials::KillGames(seed, kills);
    } else if (hands > 0) {
        Trials::SitThrough(seed, hands);
    } else {
        Trials::PlayRandomGames(seed, hours);
    }
    return EXIT_SUCCESS;
}

}

}

int main(int argc, char** argv)
{
    // A failed check in any trial arrives here as an exception and becomes the exit status.
    try {
        return Orvo::Main(argc, argv);
    } catch (const std::exception& fault) {
        std::cerr << "soak: " << fault.what() << '\n';
        return EXIT_FAILURE;
    }
}
