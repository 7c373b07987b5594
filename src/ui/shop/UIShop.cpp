/*
 * Fills a coin list and a dice list from the shop table and shows one of them at a time. InitUI
 * binds the widgets, picks the starting tab from the payload and fills both lists. Fill attaches a
 * config row to each list item, and the render functions turn that row into a cell with a buy
 * button. Which list is visible follows from the tab button's selected state alone.
 */
#include "ui/shop/UIShop.h"

#include "app/DataMgr.h"
#include "app/Saturate.h"
#include "app/config/Tables.h"
#include "app/record/UserDataSystem.h"
#include "engine/ui/widgets/pictures/Loader.h"
#include "ui/window/Counter.h"
#include "ui/window/UIContent.h"

#include <fmt/format.h>

namespace Orvo {

namespace {

struct DisplayPrice {
    const char* price;
    const char* formerPrice;
    std::string_view badge;
};

// Of the first coin packs, whatever their rows say.
constexpr DisplayPrice DisplayPrices[] = {
    {"$1.99", "$2.99", ""},          {"$3.99", "$5.99", ""},           {"$5.99", "$9.99", "dazhe_40"},
    {"$9.99", "$19.99", "dazhe_50"}, {"$29.99", "$59.99", "dazhe_50"}, {"$39.99", "$99.99", "dazhe_60"},
};

void Fill(UIShop& self, ListView& list, ShopProductType type, void (*render)(UIShop&, int, Panel&))
{
    list.itemRenderer = [&self, render](int index, Panel& item) { render(self, index, item); };
    // Old items go first, so filling a list again does not double its rows.
    list.RemoveChildrenToPool();
    for (const ShopConfig& row : DataMgr::tables->TbShopConfig.DataList()) {
        if (row.product_type == static_cast<int>(type)) {
            // The item carries the row's address, not a copy, so the table must stay loaded as
            // long as the list and its buy buttons.
            list.AddItemFromPool(&row);
        }
    }
}

}

void UIShopSystem::InitUI(UIShop& self)
{
    Panel& panel = self.BindPanel();
    self.coinList = panel.Child<ListView>("coinList");
    self.diceList = panel.Child<ListView>("diceList");
    self.AddBars();

    self.btnTab = panel.Child<Button>("btnTab");
    self.btnTab->SetOnClick(Calls(RefrushList, self));
    // An empty or foreign payload gives null here, which means the coin tab.
    const auto* tab = std::any_cast<EShopTab>(&self.Payload());
    SetTab(self, tab != nullptr ? *tab : EShopTab::Coin);

    ShowCoinList(self);
    ShowDiceList(self);
}

void UIShopSystem::SetTab(UIShop& self, EShopTab eShopTab)
{
    self.btnTab->selected = eShopTab != EShopTab::Coin;
    RefrushList(self);
}

// Also the tab button's click handler. It only reads the selected state, so that must have changed
// before this runs.
void UIShopSystem::RefrushList(UIShop& self)
{
    self.coinList->visible = !self.btnTab->selected;
    self.diceList->visible = self.btnTab->selected;
}

void UIShopSystem::ShowCoinList(UIShop& self)
{
    Fill(self, *self.coinList, ShopProductType::Coin, RenderCoinListItem);
}

void UIShopSystem::ShowDiceList(UIShop& self)
{
    Fill(self, *self.diceList, ShopProductType::Dice, RenderDiceListItem);
}

void UIShopSystem::RenderCoinListItem(UIShop& /*self*/, int index, Panel& obj)
{
    // The type has to match the pointer that Fill attached, const included, or any_cast throws
    // bad_any_cast.
    const auto* row = std::any_cast<const ShopConfig*>(obj.data);
    // Picture names count from one: index 0 shows "coin1".
    obj.Child<Loader>("icon").SetUrl(UIContent::Url(fmt::format("coin{}", index + 1)));
    obj.Child<TextField>("txtName").SetText(FormatCount(row->product_num));

    auto& buy = obj.Child<Button>("btnBuy");
    buy.SetTitle(fmt::format("${}", row->price_num));
    buy.SetOnClick([row] { UserDataSystem::ShopBuyCoin(*UserData::Instance, row->product_num); });

    // Index 2, for example, replaces the row's price with "$5.99", shows "$9.99" as the former
    // price and loads the badge "dazhe_40". From index 6 on the title made from price_num stays.
    if (index < std::ssize(DisplayPrices)) {
        const DisplayPrice& display = DisplayPrices[index];
        buy.SetTitle(display.price);
        obj.Child<TextField>("n22").SetText(display.formerPrice);
        if (!display.badge.empty()) {
            obj.Child<Loader>("n21").SetUrl(UIContent::Url(display.badge));
        }
    }
}

void UIShopSystem::RenderDiceListItem(UIShop& /*self*/, int index, Panel& obj)
{
    const auto* row = std::any_cast<const ShopConfig*>(obj.data);
    obj.Child<Loader>("icon").SetUrl(UIContent::Url(fmt::format("dice{}", index + 1)));
    obj.Child<TextField>("txtName").SetText(fmt::format("X {}", row->product_num));

    auto& buy = obj.Child<Button>("btnBuy");
    // Here price_num is an amount of coins, so it is grouped like one and has no dollar sign.
    buy.SetTitle(FormatCount(Saturate(row->price_num)));
    buy.SetOnClick([row] { UserDataSystem::ShopCoinBuyDice(*UserData::Instance, *row); });
}

}
