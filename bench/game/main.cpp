// What the game's frames cost at 750 x 1334 on Mesa's CPU renderer, against a frame of one full-screen picture.
// Times are processor time summed over all threads, so that they depend neither on the number of cores nor
// much on what else the machine is doing.

#include "Tour.h"
#include "engine/assets/PackageManager.h"
#include "engine/assets/Sprite.h"
#include "engine/draw/DrawList.h"
#include "harness/Comparison.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <limits>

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

// Samples frames all through a visit to every screen, while windows open and effects play as well.
Times CostliestFrame()
{
    constexpr int SampleEvery = 13;
    Tour tour;
    FullScreenPicture peer(tour);
    Times worst{.ours = 0, .peer = peer.Best(Repeats)};
    std::string place;
    tour.runFrame = [&] {
        const double update = Nanoseconds([&] { tour.Game().RunFrame(); });
        const int64_t frame = tour.Game().GetEngine().FrameNumber();
        if (frame % SampleEvery != 0) {
            return;
        }
        // The sides take turns, so that both meet the same machine, and only for as long as this frame might
        // be the costliest.
        Times times{Never, worst.peer};
        for (int repeat = 0; repeat < Repeats; ++repeat) {
            times.ours = std::min(times.ours, update + Nanoseconds([&] { tour.Draw(); }));
            if (times.Ratio() <= worst.Ratio()) {
                return;
            }
            times.peer = std::min(repeat == 0 ? Never : times.peer, peer.Best(1));
        }
        if (times.Ratio() > worst.Ratio()) {
            worst = times;
            place = fmt::format("{}, frame {}", fmt::join(tour.Game().Windows(), " + "), frame);
            if (getenv("V")) fmt::print(stderr, "{} {} {} {}\n", place, times.Ratio(), times.peer, update);
        }
    };
    tour.Launch();
    tour.VisitEveryScreen();
    fmt::print(stderr, "  the costliest: {}\n", place);
    return worst;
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
    return {frames[frames.size() * 99 / 100], FullScreenPicture(tour).Best(4 * Repeats)};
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
                          {{.name = "frame", .maxRatio = 3.0, .measure = CostliestFrame},
                           {.name = "logic", .maxRatio = 0.3, .measure = SlowLogic},
                           {.name = "enter", .maxRatio = 15, .measure = LongestFirstFrame}});
}
