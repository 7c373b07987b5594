#pragma once

#include "engine/ui/widgets/ListView.h"
#include "ui/bars/BarredView.h"

namespace Orvo {

// The shop's optional payload.
enum class EShopTab { Coin, Dice };

// Coin packs, granted for a tap, and dice packs, paid in coins.
class UIShop : public BarredView<WindowId::UIShop> {
public:
    Handle<ListView> coinList;
    Handle<ListView> diceList;
    // Selected for the dice list.
    Handle<Button> btnTab;
};

namespace UIShopSystem {

void InitUI(UIShop& self);
void SetTab(UIShop& self, EShopTab eShopTab);
void RefrushList(UIShop& self);
void ShowCoinList(UIShop& self);
void ShowDiceList(UIShop& self);
void RenderCoinListItem(UIShop& self, int index, Panel& obj);
void RenderDiceListItem(UIShop& self, int index, Panel& obj);

}

}
