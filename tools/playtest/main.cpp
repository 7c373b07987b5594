// The game, driven by commands on standard input. See docs/playtest.md.

#include "core/Exception.h"
#include "playtest/GameDriver.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <regex>

namespace Orvo {

namespace {

// Runs inside CLI11's option callback. What it throws is no CLI::ParseError, so it passes through
// CLI11_PARSE and is reported by main.
Screen ParseSize(const std::string& text)
{
    const std::optional<Screen> screen = Screen::Parse(text);
    if (!screen) {
        throw Exception(
            fmt::format("--size: expected WxH, each from {} to {}", Screen::MinSide, Screen::MaxSide));
    }
    return *screen;
}

std::chrono::year_month_day ParseDate(const std::string& text)
{
    // regex_match wants the whole text, so 2026-1-5 is refused, and stoi below gets at most four
    // digits, which cannot overflow.
    if (std::smatch parts; std::regex_match(text, parts, std::regex(R"((\d{4})-(\d\d)-(\d\d))"))) {
        const auto date = std::chrono::year(std::stoi(parts[1])) / std::stoi(parts[2]) / std::stoi(parts[3]);
        // The pattern lets through days that no calendar has, such as 2025-02-29.
        if (date.ok()) {
            return date;
        }
    }
    throw Exception("--date: expected a day as YYYY-MM-DD");
}

int Main(int argc, char** argv)
{
    ScriptedOptions scripted;
    int64_t seed = GameDriver::DefaultSeed;

    CLI::App options(
        "Plays Orvo Blackjack by commands on standard input, with no display and a virtual clock.",
        "playtest");
    options.add_option("--data", scripted.dataFolder, "The folder that holds prefs.json")
        ->type_name("DIR")
        ->required();
    // The callback runs when the option is given; otherwise the default in ScriptedOptions stands.
    options
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { scripted.screen = ParseSize(text); },
            "The screen [750x1334]")
        ->type_name("WxH");
    options.add_option("--seed", seed, "Of the random numbers")->type_name("N")->capture_default_str();
    options
        .add_option_function<std::string>(
            "--date", [&](const std::string& text) { scripted.date = ParseDate(text); },
            "The day on which the clock starts [2026-01-05]")
        ->type_name("YYYY-MM-DD");
    // Returns from Main by itself after --help or a bad option, before any game exists.
    CLI11_PARSE(options, argc, argv);

    // A script that stops reading ends the run like one that stops writing: with the game saved.
    std::signal(SIGPIPE, SIG_IGN);
    // The cast keeps the low 32 bits of the seed: 4294967297 plays as 1.
    return GameDriver(scripted, static_cast<uint32_t>(seed)).Serve(std::cin, std::cout);
}

}

}

int main(int argc, char** argv)
{
    // Standard output carries the driver's replies, so a fault goes to standard error and shows in
    // the exit status.
    try {
        return Orvo::Main(argc, argv);
    } catch (const std::exception& fault) {
        std::cerr << "playtest: " << fault.what() << '\n';
        return EXIT_FAILURE;
    }
}
