// Measures the game's memory on Mesa's CPU renderer, and the time that the real program takes to reach the
// hall. Fails if one of them misses its target.

#include "engine/assets/content/ContentFolder.h"
#include "game/Tour.h"

#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace Orvo {

namespace {

constexpr double BytesPerMegabyte = 1e6;

bool Report(std::string_view name, double value, double limit, std::string_view unit)
{
    fmt::print("{} {:.2f}{} (at most {}{})\n", name, value, unit, limit, unit);
    return value <= limit;
}

// The program says so on its console once the hall is open. It draws off screen here.
double SecondsToHall()
{
    const TemporaryFolder data;
    const std::filesystem::path program = ContentFolder().replace_filename("orvo-blackjack");
    const std::string command = fmt::format("echo $$; SDL_VIDEODRIVER=offscreen exec '{}' --data '{}' 2>&1",
                                            program.string(), data.Path().string());
    const auto start = std::chrono::steady_clock::now();
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    pid_t game = 0;
    double seconds = std::numeric_limits<double>::infinity();
    for (std::array<char, 256> line; output && std::fgets(line.data(), line.size(), output.get());) {
        if (game == 0) {
            game = std::stoi(line.data());
        } else if (std::string_view(line.data()).starts_with("GameEntry StartAsync")) {
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            kill(game, SIGTERM);
        }
    }
    return seconds;
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / BytesPerMegabyte;
}

double HeapMegabytes()
{
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / BytesPerMegabyte;
}

bool MeasureMemory()
{
    constexpr int WarmUpHands = 200;
    constexpr int Hands = 1000;
    Tour tour;
    int drawEvery = 20;
    tour.runFrame = [&] {
        tour.Game().RunFrame();
        // The driver's record of sounds is no part of the game.
        std::ignore = tour.Game().GetBackend().TakeStartedSounds();
        if (tour.Game().GetEngine().FrameNumber() % drawEvery == 0) {
            tour.Draw();
        }
    };
    tour.Launch();
    tour.VisitEveryScreen();
    const bool smallEnough = Report("memory after every screen", PeakMegabytes(), 250, " MB");

    drawEvery = 293;
    tour.EnterTable();
    const auto heapAfter = [&](int hands) {
        for (int hand = 0; hand < hands; ++hand) {
            tour.PlayHand();
        }
        return HeapMegabytes();
    };
    const double warm = heapAfter(WarmUpHands);
    // How far the shoe is used up, and which textures are kept, differs from moment to moment.
    return Report("heap growth over 1,000 hands", heapAfter(Hands) - warm, 2, " MB") && smallEnough;
}

}

}

int main()
{
    using namespace Orvo;
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    const bool quickEnough =
        Report("launch to hall", std::min({SecondsToHall(), SecondsToHall(), SecondsToHall()}), 2.5, " s");
    return MeasureMemory() && quickEnough ? EXIT_SUCCESS : EXIT_FAILURE;
}
