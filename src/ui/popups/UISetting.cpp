/*
 * Sets up the settings pop-up: the switches start from the state of the sound manager, and their
 * clicks go straight to it.
 */
#include "ui/popups/UISetting.h"

#include "app/sound/SoundManageSystem.h"
#include "engine/Engine.h"
#include "ui/window/AnimationHelper.h"

#include <fmt/format.h>

namespace Orvo {

namespace {
constexpr int BuildNumber = 30;
}

void UISettingSystem::InitUI(UISetting& self)
{
    Panel& panel = self.BindPanel();
    self.btnClose = AnimationHelper::OpenPopUp(panel, WindowId::UISetting);

    SoundManage& sound = *SoundManage::Instance;
    self.tabMusic = panel.Child<Button>("tabMusic");
    // The manager stores mute and the switch shows on, hence the negation here and for the sound.
    self.tabMusic->selected = !sound.MusicMute;
    self.tabMusic->SetOnClick(Calls(SoundManageSystem::SwitchMusicMute, sound));
    self.tabSound = panel.Child<Button>("tabSound");
    self.tabSound->selected = !sound.SoundMute;
    self.tabSound->SetOnClick(Calls(SoundManageSystem::SwitchSoundMute, sound));
    self.tabVibrate = panel.Child<Button>("tabVibrate");
    // No setting lies behind this one, so it starts off at each opening.
    self.tabVibrate->selected = false;

    self.txtVersion = panel.Child<TextField>("txtVersion");
    self.txtVersion->SetText("Version:" + GetAppVersion(self));
}

std::string UISettingSystem::GetAppVersion(const UISetting& /*self*/)
{
    // Version 1.2 would give "1.2 (30)".
    return fmt::format("{} ({})", Engine::Get().Version(), BuildNumber);
}

}
