// The desktop game: reads the options, makes the backend and the engine, and runs the loop.

#include "app/Game.h"
#include "core/Exception.h"
#include "engine/Engine.h"
#include "engine/assets/PackageManager.h"
#include "engine/assets/content/ContentFolder.h"
#include "engine/assets/types/Sprite.h"
#include "engine/backend/desktop/DesktopBackend.h"
#include "engine/platform/Console.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>

namespace Orvo {

namespace {

constexpr const char* Title = "Orvo Blackjack";
// Also the name of the folder with the saved game: under another name, existing saves would not be
// found.
constexpr const char* ProgramName = "orvo-blackjack";

// Tries XDG_DATA_HOME, then HOME: with HOME at /home/me and no usable XDG_DATA_HOME, the result is
// /home/me/.local/share/orvo-blackjack. It builds the path but does not create the folder.
std::filesystem::path DefaultDataFolder()
{
    // The XDG rules say that a relative path there is to be ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
        return std::filesystem::path(data) / ProgramName;
    }
    if (const char* home = std::getenv("HOME"); home && *home != '\0') {
        return std::filesystem::path(home) / ".local/share" / ProgramName;
    }
    throw Exception("HOME is not set; name a folder for the saved game with --data");
}

// CLI11 takes an empty string as a pass and any other as the message of the error.
std::string CheckSize(const std::string& size)
{
    return Screen::Parse(size)
               ? ""
               : fmt::format("expected WxH, each from {} to {}", Screen::MinSide, Screen::MaxSide);
}

int Play(const Screen& screen, const std::filesystem::path& dataFolder)
{
    // The engine is built on the backend, so the backend is declared first and destroyed last.
    DesktopBackend backend(Title, screen, dataFolder);
    Engine engine(backend, ContentFolder());
    backend.icon = engine.Packages().Builtin()->Load<Sprite>("Icon").Get<Sprite>();
    // A game that fails to launch is reported through the engine, whose loop still runs
    // afterwards. What the backend or the engine throws while being built goes up to main().
    try {
        LaunchGame(engine);
    } catch (const std::exception& fault) {
        engine.Fail(fmt::format("The game cannot start: {}", fault.what()));
    }
    return engine.Run();
}

int Main(int argc, char** argv)
{
    // Written in the form that Screen::Parse reads, since the default and a given size take the
    // same way below, and the help shows it.
    std::string size = fmt::format("{}x{}", Screen().width, Screen().height);
    std::string dataFolder;
    CLI::App options(fmt::format("{}: win hands, roll dice, collect the pictures.", Title), ProgramName);
    options
        .add_option("--size", size, "The screen that the game is laid out for; the window shows it scaled")
        ->type_name("WxH")
        ->check(CheckSize)
        ->capture_default_str();
    options.add_option("--data", dataFolder, "The folder of the saved game [$XDG_DATA_HOME/orvo-blackjack]")
        ->type_name("DIR");
    options.set_version_flag("--version", fmt::format("{} {}", Title, ORVO_VERSION));
    // This macro returns from Main() itself for --help, --version and bad options, so neither the
    // backend nor the data folder is touched then.
    CLI11_PARSE(options, argc, argv);

    // A size from the command line has passed CheckSize by now, so value() finds one. The default
    // folder is worked out only without --data, which lets the game start where HOME is not set.
    return Play(Screen::Parse(size).value(),
                dataFolder.empty() ? DefaultDataFolder() : std::filesystem::path(dataFolder));
}

}

}

// Until an engine runs there is no other place for an error, so it goes to the console and the
// exit code.
int main(int argc, char** argv)
{
    try {
        return Orvo::Main(argc, argv);
    } catch (const std::exception& fault) {
        Orvo::Console::Get().Error(fmt::format("The game cannot start: {}", fault.what()));
        return EXIT_FAILURE;
    }
}
