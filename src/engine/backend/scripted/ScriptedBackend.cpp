/*
 * Runs the engine on virtual time: Now follows from the number of frames waited for and the jumps
 * added, so the same calls give the same times in every run. Injected events and the names of
 * started sounds gather in lists, which are emptied as they are handed over. Pictures go through
 * OutputFor, which makes the offscreen renderer at first need and keeps it while the size stays
 * the same.
 */
#include "engine/backend/scripted/ScriptedBackend.h"

#include "core/time/WallClock.h"
#include "engine/audio/AudioClip.h"
#include "engine/backend/scripted/OffscreenOutput.h"
#include "engine/platform/NoStoreReviewManager.h"

#include <utility>

namespace Orvo {

using namespace std::chrono_literals;

ScriptedBackend::ScriptedBackend(const ScriptedOptions& options)
    : screen_(options.screen),
      data_(options.dataFolder, options.sync),
      utcAtStart_(std::chrono::sys_days(options.date).time_since_epoch() + 12h)
{
    WallClock::SetSource(
        [this] { return (utcAtStart_ + std::chrono::floor<std::chrono::milliseconds>(Now())).count(); });
}

ScriptedBackend::~ScriptedBackend()
{
    // The source set by the constructor captures this object, so it must not outlive it.
    WallClock::SetSource({});
}

void ScriptedBackend::Inject(const InputEvent& event)
{
    input_.push_back(event);
}

std::vector<InputEvent> ScriptedBackend::PollInput()
{
    return std::exchange(input_, {});
}

void ScriptedBackend::AdvanceClock(std::chrono::milliseconds jump)
{
    jumps_ += jump;
}

std::chrono::nanoseconds ScriptedBackend::Now() const
{
    using Frames = std::chrono::duration<int64_t, std::ratio<1, FramesPerSecond>>;
    // Worked out from the whole count, so that rounding does not add up. One frame is 16,666,666
    // ns, but three are exactly 50,000,000 and not 49,999,998.
    return std::chrono::floor<std::chrono::nanoseconds>(Frames(frames_)) + jumps_;
}

void ScriptedBackend::WaitForFrame(int /*framesPerSecond*/)
{
    // Returns at once and ignores the rate asked for, so frames pass as fast as the caller can
    // make them.
    ++frames_;
}

void ScriptedBackend::Render(const DrawList& list)
{
    OutputFor(list).Render(list);
}

void ScriptedBackend::SavePng(const DrawList& list, const std::filesystem::path& file)
{
    OutputFor(list).SavePng(list, file);
}

std::vector<Pixel> ScriptedBackend::ReadPixels(const DrawList& list)
{
    return OutputFor(list).ReadPixels(list);
}

OffscreenOutput& ScriptedBackend::OutputFor(const DrawList& list)
{
    if (!output_ || output_->Size() != list.OutputSize()) {
        // The old window and renderer go before the new ones are made, so the two sets are not
        // alive together.
        output_.reset();
        output_ = std::make_unique<OffscreenOutput>(list.OutputSize());
    }
    return *output_;
}

void ScriptedBackend::Start(VoiceId /*voice*/, const AudioClip& clip, float /*volume*/, bool /*loop*/)
{
    startedSounds_.push_back(clip.name);
}

std::vector<std::string> ScriptedBackend::TakeStartedSounds()
{
    return std::exchange(startedSounds_, {});
}

std::unique_ptr<ReviewManager> ScriptedBackend::CreateReviewManager()
{
    return reviewManagerFactory ? reviewManagerFactory() : std::make_unique<NoStoreReviewManager>();
}

}
