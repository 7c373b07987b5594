/*
 * Shows the coins that a map node gives or takes and books them when the player taps. InitUI reads
 * the amount from the payload and picks one of two layouts, ShowTax or ShowGain, each of which
 * binds the amount into its own tap handler. Both handlers end in Settle, so opening the window
 * changes no cash.
 */
#include "board/landing/UIMapCoin.h"

#include "app/DataMgr.h"
#include "app/config/ConfigRows.h"
#include "app/record/UserDataSystem.h"
#include "engine/ui/widgets/pictures/Loader.h"
#include "ui/window/Counter.h"
#include "ui/window/UIContent.h"

#include <fmt/format.h>

namespace Orvo {

namespace {

// The signed amount goes to the record as it is: 300 is passed on as a gain, -300 as a tax.
void Settle(UIMapCoin& /*self*/, int amount)
{
    UserDataSystem::MapEventChangeCoin(*UserData::Instance, amount);
    UIManageSystem::CloseUI(*UIManage::Instance, WindowId::UIMapCoin);
}

void ShowPicture(Panel& panel, std::string_view name)
{
    auto& loader = panel.Child<Loader>("event");
    DataMgr::LoadGameObject<Sprite>(
        fmt::format("Assets/Art/UISprite/{}", name), loader,
        [&loader](Ref<const Sprite> sprite) { loader.SetSprite(std::move(sprite)); });
}

void ShowTax(UIMapCoin& self, int amount)
{
    Panel& panel = *self.mPanel;
    panel.Child("coin").visible = panel.Child("effect").visible = false;
    panel.Child<TextField>("txtTip").SetText("TAP TO CONTINUE");
    panel.Child<TextField>("txtTax").SetText("INCOME TAX");
    panel.Child<TextField>("txtPay").SetText(fmt::format("PAY   {}", amount));
    ShowPicture(panel, "event_warning");
    // The collect button stays hidden for a tax, so the background takes the tap instead.
    panel.Child("bg").SetOnClick(Calls(Settle, self, amount));
}

void ShowGain(UIMapCoin& self, int amount)
{
    Panel& panel = *self.mPanel;
    panel.Child<TextField>("txtTip").SetText("Congratulations on obtaining\nthe gold coins!");
    panel.Child<TextField>("txtNum").SetText(std::to_string(amount));
    panel.Child("coin").visible = self.btnCollect->visible = true;
    self.btnCollect->SetTitle("COLLECT");
    self.btnCollect->SetOnClick(Calls(Settle, self, amount));
    UIContent::ShowEffect(panel.Child<Holder>("effect"), "EffectEventBg");
    ShowPicture(panel, "event_coin_gold");
}

}

void UIMapCoinSystem::InitUI(UIMapCoin& self)
{
    Panel& panel = self.BindPanel();
    self.btnCollect = panel.Child<Button>("btnCollect");
    // Hidden until ShowGain turns it on again; ShowTax relies on this and doesn't touch the
    // button.
    self.btnCollect->visible = false;
    self.txtNum = panel.Child<Panel>("scorePanel").Child<TextField>("txtNum");
    // This is the balance before the amount is settled.
    self.txtNum->SetText(FormatCount(UserDataSystem::GetCash(*UserData::Instance)));

    const int amount = std::any_cast<const MapNode&>(self.Payload()).item_value;
    // Zero counts as a tax: 0 and -200 go to ShowTax, 1 and above to ShowGain.
    if (amount < 1) {
        ShowTax(self, amount);
    } else {
        ShowGain(self, amount);
    }
}

}
