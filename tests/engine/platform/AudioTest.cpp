/*
 * Checks what the engine tells an audio device about the sounds it plays. A device that writes
 * down its calls as text replaces the scripted one, and the tests compare that text with what they
 * expect after a number of frames. A source's calls are made while frames run, not inside Play, so
 * its members can still be changed before the next frame. Heard also clears the calls, so an
 * expectation covers just the frames since the last reading.
 */
#include "engine/EngineFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ToolkitContent.h"

#include <fmt/format.h>

namespace Orvo {
namespace {

using namespace testing;

class RecordingDevice final : public AudioDevice {
public:
    void Start(VoiceId, const AudioClip&, float volume, bool loop) override
    {
        calls.push_back(fmt::format("{} {}", loop ? "loop" : "start", volume));
    }
    void SetVolume(VoiceId, float volume) override { calls.push_back(fmt::format("volume {}", volume)); }
    void SetPaused(VoiceId, bool paused) override { calls.emplace_back(paused ? "pause" : "resume"); }
    void Stop(VoiceId) override { calls.emplace_back("stop"); }

    std::vector<std::string> calls;
};

class ListeningBackend final : public ScriptedBackend {
public:
    using ScriptedBackend::ScriptedBackend;

    RecordingDevice& Audio() override { return device_; }

private:
    RecordingDevice device_;
};

class AudioTest : public BasicEngineFixture<ListeningBackend> {
protected:
    AudioTest() { source.clip = second; }

    // What the device is told up to the end of that many frames.
    std::vector<std::string> Heard(int frames)
    {
        RunFrames(frames);
        return std::exchange(backend.Audio().calls, {});
    }

    const Ref<const AudioClip> second = MakeRef<AudioClip>(AudioClip{.seconds = 1});
    AudioSource& source = SceneObject::Create("speaker").Add<AudioSource>();
};

TEST_F(AudioTest, PlaysAfterItsDelayForTheClipsLengthNotCountingAPause)
{
    // The delay comes to half a second, or 30 frames of 1/60 s: 29 frames stay silent and the
    // start falls among the next 31.
    source.Play(44100 / 2);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_THAT(Heard(29), IsEmpty());
    EXPECT_THAT(Heard(31), ElementsAre("start 1"));

    source.Pause();
    EXPECT_THAT(Heard(100), ElementsAre("pause"));
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause();
    // About half of the clip's 60 frames had played before the pause, so it still plays after 28
    // more and is over within another 4. The device gets no stop for a clip that ends by itself.
    EXPECT_THAT(Heard(28), ElementsAre("resume"));
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_THAT(Heard(4), IsEmpty());
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, FollowsTheSourcesMembersUntilItsObjectGoes)
{
    source.Play();
    source.loop = true;
    source.volume = 0.5f;
    EXPECT_THAT(Heard(200), ElementsAre("loop 0.5"));
    source.mute = true;
    EXPECT_THAT(Heard(1), ElementsAre("volume 0"));
    source.mute = false;
    // A looping voice does not end by itself, so once this is cleared the device is told to stop
    // within a clip's length.
    source.loop = false;
    EXPECT_THAT(Heard(60), ElementsAre("volume 0.5", "stop"));

    source.Play();
    EXPECT_THAT(Heard(1), ElementsAre("start 0.5"));
    source.Play();
    EXPECT_THAT(Heard(1), ElementsAre("stop", "start 0.5"));
    source.Owner().Destroy();
    EXPECT_THAT(Heard(2), ElementsAre("stop"));
}

TEST_F(AudioTest, OneShotsOverlapAndANullClipIsSilent)
{
    engine.Audio().PlayOneShot(second, 0.25f);
    // A volume above 1 reaches the device as 1.
    engine.Audio().PlayOneShot(second, 3);
    engine.Audio().PlayOneShot(nullptr, 1);
    source.clip = nullptr;
    source.Play();
    EXPECT_THAT(Heard(100), ElementsAre("start 0.25", "start 1"));
}

TEST_F(AudioTest, AButtonSoundsAtTheStagesVolume)
{
    engine.Ui().AddPackage(std::string(ToolkitContent::PackageName), ToolkitContent::LoadFile);
    const glm::vec2 point = ToolkitContent::Open("Gallery").Child("push").ScreenBounds().Centre();
    for (const float volume : {1.0f, 0.25f, 0.0f}) {
        engine.Ui().soundVolume = volume;
        backend.Inject({InputEvent::Kind::TouchBegin, point});
        backend.Inject({InputEvent::Kind::TouchEnd, point});
        RunFrames(1);
    }
    // The calls of the three clicks have piled up, as nothing read them in between. A volume of 0
    // still starts the sound.
    EXPECT_THAT(Heard(1), ElementsAre("start 1", "start 0.25", "start 0"));
}

}
}
