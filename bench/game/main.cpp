// What the game's frames cost at 750 x 1334 on Mesa's CPU renderer, against a frame of one full-screen
// picture. Times are processor time summed over all threads, so that they depend neither on the number of
// cores nor much on what else the machine is doing.

#include "Tour.h"
#include "engine/assets/PackageManager.h"
#include "engine/assets/types/Sprite.h"
#include "engine/draw/DrawList.h"
#include "harness/Comparison.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <map>

namespace Orvo {

namespace {

constexpr double Never = std::numeric_limits<double>::infinity();
// Of several measurements of the same work the least counts, which a busy machine disturbs least.
constexpr int Repeats = 15;

double Nanoseconds(const std::function<void()>& work)
{
    const std::clock_t start = std::clock();
    work();
    return 1e9 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

template <typename T>
T Percentile(const std::vector<T>& sorted, size_t percent)
{
    return sorted.at(sorted.size() * percent / 100);
}

// The peer: the loading screen's backdrop alone, through the same renderer.
class FullScreenPicture {
public:
    explicit FullScreenPicture(Tour& tour) : backend_(tour.Game().GetBackend())
    {
        sprite_ = tour.Game().GetEngine().Packages().Builtin()->Load<Sprite>("Splash/backdrop").Get<Sprite>();
        const glm::ivec2 size{backend_.GetScreen().width, backend_.GetScreen().height};
        list_.Reset(size);
        list_.AddSprite(*sprite_, {{0, 0}, sprite_->size}, {.clip = {{0, 0}, size}});
    }

    double Best(int repeats)
    {
        double best = Never;
        for (int repeat = 0; repeat < repeats; ++repeat) {
            best = std::min(best, Nanoseconds([&] { backend_.Render(list_); }));
        }
        return best;
    }

private:
    ScriptedBackend& backend_;
    Ref<const Sprite> sprite_;
    DrawList list_;
};

// A screen is a set of open windows. Its cost is the median of frames sampled while it is up, each set
// against a frame of the peer straight after it, so that both meet the same machine.
Times CostliestScreen()
{
    // A screen that has this many is sampled more thinly.
    constexpr size_t EnoughSamples = 60;
    Tour tour;
    FullScreenPicture peer(tour);
    std::map<std::vector<std::string>, std::vector<Times>> screens;
    tour.runFrame = [&] {
        const double update = Nanoseconds([&] { tour.Game().RunFrame(); });
        const std::vector<std::string> windows = tour.Game().Windows();
        const int every = screens.contains(windows) && screens[windows].size() >= EnoughSamples ? 97 : 5;
        if (tour.Game().GetEngine().FrameNumber() % every == 0) {
            // What first use costs is the business of `enter`.
            tour.Draw();
            const double ours = update + Nanoseconds([&] { tour.Draw(); });
            screens[windows].push_back({ours, peer.Best(1)});
        }
    };
    tour.Launch();
    tour.VisitEveryScreen();

    std::vector<Times> all;
    for (auto& [windows, frames] : screens) {
        std::ranges::sort(frames, {}, &Times::Ratio);
        all.insert(all.end(), frames.begin(), frames.end());
    }
    std::ranges::sort(all, {}, &Times::Ratio);
    const auto& [windows, frames] = *std::ranges::max_element(
        screens, {}, [](const auto& screen) { return Percentile(screen.second, 50).Ratio(); });
    fmt::print(
        stderr,
        "  the costliest screen: {}; 99th percentile of all frames, fades and flashes included: {:.2f}\n",
        fmt::join(windows, " + "), Percentile(all, 99).Ratio());
    return Percentile(frames, 50);
}

Times SlowLogic()
{
    Tour tour;
    tour.Launch();
    std::vector<double> frames;
    tour.runFrame = [&] {
        frames.push_back(Nanoseconds([&] {
            tour.Game().RunFrame();
            std::ignore = tour.BuildDrawList();
        }));
    };
    tour.VisitEveryScreen();
    std::ranges::sort(frames);
    return {Percentile(frames, 99), FullScreenPicture(tour).Best(4 * Repeats)};
}

// Each visit is the first of a new game, with a new renderer.
Times LongestFirstFrame()
{
    constexpr int Games = 3;
    Times times{.ours = 0, .peer = Never};
    for (const auto visit : {&Tour::GlanceAtTable, &Tour::GlanceAtCollection}) {
        double best = Never;
        for (int game = 0; game < Games; ++game) {
            Tour tour;
            double longest = 0;
            tour.Launch();
            tour.Draw();
            tour.runFrame = [&] {
                longest = std::max(longest, Nanoseconds([&] {
                                       tour.Game().RunFrame();
                                       tour.Draw();
                                   }));
            };
            (tour.*visit)();
            best = std::min(best, longest);
            times.peer = std::min(times.peer, FullScreenPicture(tour).Best(Repeats));
        }
        times.ours = std::max(times.ours, best);
    }
    return times;
}

}

}

int main(int argc, char** argv)
{
    using namespace Orvo;
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    return RunComparisons(argc, argv,
                          {{.name = "frame", .maxRatio = 3.0, .measure = CostliestScreen},
                           {.name = "logic", .maxRatio = 0.3, .measure = SlowLogic},
                           {.name = "enter", .maxRatio = 15, .measure = LongestFirstFrame}});
}
