#pragma once

#include "core/event/AEvent.h"
#include "ui/UIEvent.h"

namespace Orvo {

// The handlers between the table, the player record and the windows, each named like its event. One that
// only updates a window does nothing while that window is closed.

struct PlayerBetChip : AEvent<UIEvent::PlayerBetChip> {
    OrvoTask<> Run(Scene& scene, UIEvent::PlayerBetChip a) override;
};

struct PlayerActionSend : AEvent<UIEvent::PlayerActionSend> {
    OrvoTask<> Run(Scene& scene, UIEvent::PlayerActionSend a) override;
};

struct ShowBetPanel : AEvent<UIEvent::ShowBetPanel> {
    OrvoTask<> Run(Scene& scene, UIEvent::ShowBetPanel a) override;
};

// Stands a hand of 21 itself instead of offering it the buttons.
struct ShowHideGameBtnsPanel : AEvent<UIEvent::ShowHideGameBtnsPanel> {
    OrvoTask<> Run(Scene& scene, UIEvent::ShowHideGameBtnsPanel a) override;
};

struct ShowHideBuyInsured : AEvent<UIEvent::ShowHideBuyInsured> {
    OrvoTask<> Run(Scene& scene, UIEvent::ShowHideBuyInsured a) override;
};

struct ShowHideBetTotalAmount : AEvent<UIEvent::ShowHideBetTotalAmount> {
    OrvoTask<> Run(Scene& scene, UIEvent::ShowHideBetTotalAmount a) override;
};

struct RefreshCashChange : AEvent<UIEvent::RefreshCashChange> {
    OrvoTask<> Run(Scene& scene, UIEvent::RefreshCashChange a) override;
};

struct RefreshUITopDiceChange : AEvent<UIEvent::RefreshUITopDiceChange> {
    OrvoTask<> Run(Scene& scene, UIEvent::RefreshUITopDiceChange a) override;
};

struct RefreshDiceProgressChange : AEvent<UIEvent::RefreshDiceProgressChange> {
    OrvoTask<> Run(Scene& scene, UIEvent::RefreshDiceProgressChange a) override;
};

struct FirstPaySuccess : AEvent<UIEvent::FirstPaySuccess> {
    OrvoTask<> Run(Scene& scene, UIEvent::FirstPaySuccess a) override;
};

}
