#pragma once

#include "engine/backend/AudioDevice.h"
#include "engine/backend/Backend.h"
#include "engine/backend/DataFolder.h"
#include "engine/draw/Bitmap.h"

#include <filesystem>
#include <functional>

namespace Orvo {

class OffscreenOutput;

struct ScriptedOptions {
    std::filesystem::path dataFolder;
    Screen screen;
    // The virtual clock starts at noon of this day, and its time zone is UTC.
    std::chrono::year_month_day date = std::chrono::year(2026) / 1 / 5;
    DataFolder::Sync sync = DataFolder::Sync::ToDisk;
};

// The backend of tests and tools: no display, no sound, and a clock that moves by exactly a sixtieth of a
// second with each frame. Nothing is drawn unless asked for.
class ScriptedBackend : public Backend, private AudioDevice {
public:
    static constexpr int FramesPerSecond = 60;

    // Throws when the data folder cannot be opened or is in use.
    explicit ScriptedBackend(const ScriptedOptions& options);
    ~ScriptedBackend() override;

    // Delivered in the input step of the next frame.
    void Inject(const InputEvent& event);
    // The next frame comes this much later, as after a stall.
    void AdvanceClock(std::chrono::milliseconds jump);

    // Draws the list as the desktop would, and returns when the picture is finished.
    void Render(const DrawList& list);
    // These two draw it with every sprite at its best level. The pixels are row by row from the top.
    void SavePng(const DrawList& list, const std::filesystem::path& file);
    [[nodiscard]] std::vector<Pixel> ReadPixels(const DrawList& list);

    // The names of the clips started since the last call.
    [[nodiscard]] std::vector<std::string> TakeStartedSounds();

    [[nodiscard]] const Screen& GetScreen() const override { return screen_; }
    [[nodiscard]] std::chrono::nanoseconds Now() const override;
    void WaitForFrame(int framesPerSecond) override;
    std::vector<InputEvent> PollInput() override;
    [[nodiscard]] std::optional<glm::ivec2> OutputSize() override { return std::nullopt; }
    void Present(const DrawList& list) override { Render(list); }
    [[nodiscard]] AudioDevice& Audio() override { return *this; }
    [[nodiscard]] DataFolder& Data() override { return data_; }
    [[nodiscard]] std::unique_ptr<ReviewManager> CreateReviewManager() override;
    void KeepScreenAwake() override {}
    void ShowFailure(const std::string& /*message*/) override {}

    // When empty there is no store, as on the desktop.
    std::function<std::unique_ptr<ReviewManager>()> reviewManagerFactory;

private:
    void Start(VoiceId voice, const AudioClip& clip, float volume, bool loop) override;
    OffscreenOutput& OutputFor(const DrawList& list);

    Screen screen_;
    DataFolder data_;
    std::chrono::milliseconds utcAtStart_;
    int64_t frames_ = 0;
    std::chrono::milliseconds jumps_{0};
    std::vector<InputEvent> input_;
    std::vector<std::string> startedSounds_;
    std::unique_ptr<OffscreenOutput> output_;
};

}
