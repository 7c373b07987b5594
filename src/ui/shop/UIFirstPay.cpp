/*
 * Builds the pop-up for the first-offer row of the shop table: opens it with the shared pop-up
 * animation, prints the row's coin and dice amounts, and wires the buy button to the same amounts.
 */
#include "ui/shop/UIFirstPay.h"

#include "app/DataMgr.h"
#include "app/config/Tables.h"
#include "app/record/UserDataSystem.h"
#include "ui/window/AnimationHelper.h"
#include "ui/window/Counter.h"
#include "ui/window/UIContent.h"

namespace Orvo {

void UIFirstPaySystem::InitUI(UIFirstPay& self)
{
    Panel& panel = self.BindPanel();
    self.btnClose = AnimationHelper::OpenPopUp(panel, WindowId::UIFirstPay);
    UIContent::ShowEffect(panel.Child<Holder>("holder"), "EffectFirstOff");

    const ShopConfig& offer = DataMgr::tables->TbShopConfig.Get(ShopConfig::FirstOfferId);
    panel.Child<TextField>("txt_coin").SetText(FormatCount(offer.product_num));
    panel.Child<TextField>("txt_dice").SetText(std::to_string(offer.product_dice));
    // The click handler refers to the config row instead of copying it, so the row has to outlive
    // the button.
    panel.Child("btnBuy").SetOnClick([&offer] {
        UserDataSystem::ShopBuyFirst(*UserData::Instance, offer.product_num, offer.product_dice);
    });
}

}
