#pragma once

#include "board/MapComponent.h"
#include "board/PuzzleComponent.h"
#include "engine/base/Signal.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ListView.h"
#include "engine/ui/widgets/TextField.h"
#include "ui/window/UIView.h"

#include <utility>
#include <vector>

namespace Orvo {

// The window over the table: menu, cash, bet panel, action buttons, dice, both boards and the puzzle header.
class UIGamePlay : public UIView<WindowId::UIGamePlay>, public IDestroy {
public:
    // Empty until the dice's template arrives.
    Handle<SceneObject> diceRoot;
    Handle<SceneObject> objDice1;
    Handle<SceneObject> objDice2;
    Ref<MapComponent> mMapComponent;
    Ref<MapComponent> mMapBigComponent;

    Handle<Button> btnMenu;
    Handle<Button> btnDice;
    Handle<Panel> menuBtnsPanel;
    Handle<Panel> topHeaderPanel;
    Handle<TextField> txtDebris;
    Handle<Panel> btnsPanel;
    Handle<Transition> showBtns;
    Handle<Panel> insuredPanel;
    Handle<Transition> showInsured;
    Handle<Panel> betPanel;
    Handle<TextField> txtBitTip;
    Handle<Panel> cashPanel;
    Handle<Panel> betAmountPanel;
    Handle<ListView> chipsListView;
    Handle<TextField> txtBetTotalAmount;
    Handle<TextField> txtMyCash;
    Signal<>::Id touchCapture = 0;

    // From the moment a roll has spent its die until shortly after its move.
    bool IsPlayingDice = false;
    // Dice progress that has been earned and that the bar has not reached yet.
    int64_t pendingProgress = 0;
    // The header's pictures in the order of their slots, each under the id that it showed first.
    std::vector<std::pair<int, PuzzleComponent>> puzzleComs;
    // The bet being assembled, and then the dealt bet until the bet panel opens again.
    std::vector<int> betChips;
};

}
