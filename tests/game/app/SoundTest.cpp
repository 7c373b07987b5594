/*
 * Checks mute switches and playback through the settings window, the sound system and the
 * backend's list of started sounds. Clip reads the state of a source, while Started tells what
 * really began to play. The two are needed together, since a sound can be playing without having
 * been started anew.
 */
#include "app/sound/SoundManageSystem.h"
#include "engine/ui/Stage.h"
#include "game/GameFixture.h"

namespace Orvo {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SoundTest : public GameFixture {
protected:
    static SoundData& Clip(std::string_view name)
    {
        return *SoundManageSystem::GetAudioSource(*SoundManage::Instance, name);
    }

    std::vector<std::string> Started()
    {
        // Runs a frame before taking the list. Taking empties it, so each call reports just what
        // began since the last one.
        game->RunFrame();
        return game->GetBackend().TakeStartedSounds();
    }
};

TEST_F(SoundTest, EachSwitchMutesItsOwnKindAndIsRemembered)
{
    Start(Veteran());
    // Played first so that there is a sound source whose mute can be compared with that of the
    // music.
    SoundManageSystem::PlayClip(*SoundManage::Instance, "deal_card");
    const auto openSettings = [&] {
        Tap("UIHall/btn_menu");
        Tap("UIHall/btn_setting");
    };

    openSettings();
    Tap("UISetting/tabMusic");
    EXPECT_TRUE(Clip("bgm_hall").Mute());
    EXPECT_FALSE(Clip("deal_card").Mute());
    Tap("UISetting/tabSound");
    Tap("UISetting/tabMusic");
    EXPECT_FALSE(Clip("bgm_hall").Mute());
    EXPECT_TRUE(Clip("deal_card").Mute());

    // Starts again on the same data. A clip first played after this must be muted too, and a
    // selected tab stands for a muted kind.
    Start();
    EXPECT_EQ(StoredText("BlackJackSoundMute"), "1");
    EXPECT_EQ(game->GetEngine().Ui().soundVolume, 0);
    SoundManageSystem::PlayClip(*SoundManage::Instance, "throw_chips");
    EXPECT_TRUE(Clip("throw_chips").Mute());
    openSettings();
    EXPECT_TRUE(game->Get("UISetting/tabMusic").selected);
    EXPECT_FALSE(game->Get("UISetting/tabSound").selected);
}

TEST_F(SoundTest, MusicResumesWhileSoundsStartOver)
{
    Start(Veteran());
    SoundManage& sound = *SoundManage::Instance;
    EXPECT_THAT(Started(), ElementsAre("bgm_hall"));

    // The music is already playing, so asking again starts nothing, while the same sound effect
    // asked for twice starts twice.
    SoundManageSystem::PlayMusic(sound, "bgm_hall");
    SoundManageSystem::PlayClip(sound, "roll_dice", 1.7f);
    EXPECT_THAT(Started(), ElementsAre("roll_dice"));
    EXPECT_TRUE(Clip("bgm_hall").IsPlaying());
    // The volume of 1.7 was limited to 1.
    EXPECT_EQ(Clip("roll_dice").Volume(), 1);
    SoundManageSystem::PlayClip(sound, "roll_dice");
    EXPECT_THAT(Started(), ElementsAre("roll_dice"));

    SoundManageSystem::Stop(sound, "roll_dice");
    EXPECT_FALSE(SoundManageSystem::IsContainClip(sound, "roll_dice"));
    SoundManageSystem::PlayClip(sound, "nothing");
    EXPECT_THAT(console.TakeErrors(),
                ElementsAre(HasSubstr("sound words 没有此音效 nothing"), HasSubstr("没有此音效 =nothing")));
}

}

}
