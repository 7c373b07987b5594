#pragma once

#include "playtest/Driver.h"

#include <nlohmann/json_fwd.hpp>

#include <iosfwd>
#include <span>

namespace Orvo {

// The driver with the real game in it, at its start scene. docs/playtest.md describes the state and the
// commands.
class GameDriver : public Driver {
public:
    static constexpr uint32_t DefaultSeed = 1;

    // The content is that beside the running program, unless a folder is given.
    explicit GameDriver(const ScriptedOptions& options, uint32_t seed = DefaultSeed,
                        const std::filesystem::path& contentFolder = {});

    // Without the mask that lies on the root while a pop-up opens.
    [[nodiscard]] std::vector<std::string> Windows() override;

    // Each sound is reported once, by the first call after it started.
    [[nodiscard]] nlohmann::ordered_json State();

    // Makes these the values of the next draws. Throws, and leaves the shoe alone, when that cannot be done.
    void Stack(std::span<const int> values);

    // No tap leads to the login window, so this is the only way to see it.
    void OpenLogin();

    // Carries out one line of the protocol. A fault is an answer like any other.
    nlohmann::ordered_json Execute(std::string_view line);
    // Answers line by line until the input or the game ends, quits, and gives the exit status.
    int Serve(std::istream& input, std::ostream& output);
};

}
