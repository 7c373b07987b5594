/*
 * Turns the state of the open windows into weighted points to tap. For looks only at the last
 * window in the list, matches it against a fixed table, filters the rows by aim and keeps the
 * widgets that a touch can reach. AllButtons ignores the table and walks the whole widget tree
 * instead. Nothing is tapped here and nothing is kept between calls, so the points hold only for
 * the moment at which they were taken.
 */
#include "soak/play/Controls.h"

#include "app/record/UserData.h"
#include "engine/ui/Stage.h"
#include "engine/ui/widgets/Button.h"
#include "playtest/GameDriver.h"

#include <fmt/format.h>

namespace Orvo {

namespace {

using Controls::Aim;
using Controls::Choice;

// Decides under which aims a control is offered; Serves holds the mapping.
enum class Role { Closes, Plays, Diverts, Leaves };

// The path is relative to the window, and the weight counts only against the other controls
// offered at the same time.
struct Control {
    std::string_view window;
    std::string_view path;
    Role role;
    int weight = 10;
};

// A window without a row here yields no taps when it is on top, so a new window needs at least one
// that serves Advance. With all three hall buttons on offer, btnHome has 40 of 60 parts, or two
// chances in three.
constexpr Control Known[] = {
    {"UIHall", "btnHome", Role::Plays, 40},
    {"UIHall", "btnShop", Role::Diverts},
    {"UIHall", "btnCollect", Role::Diverts},
    {"UIShop", "btnHome", Role::Closes},
    {"UIShop", "btnTab", Role::Diverts},
    {"UIShop", "coinList/0/btnBuy", Role::Diverts},
    {"UIShop", "diceList/2/btnBuy", Role::Diverts},
    {"UICollect", "btnHome", Role::Closes},
    {"UICollect", "list/list/0", Role::Diverts},
    {"UICollect", "list/list/1", Role::Diverts},
    {"UIViewImage", "btnNo", Role::Closes},
    {"UIViewImage", "btnYes", Role::Diverts},
    {"UIFirstPay", "btnClose", Role::Closes},
    {"UIFirstPay", "btnBuy", Role::Diverts, 2},
    {"UIReward", "btnCollect", Role::Closes},
    {"UISetting", "btnClose", Role::Closes},
    {"UIMail", "btnClose", Role::Closes},
    {"UIGameRule", "btnClose", Role::Closes},
    {"UIEvaluate", "btnLater", Role::Closes},
    {"UIMapAtlas", "btnMid", Role::Closes},
    {"UIMapCoin", "btnCollect", Role::Closes},
    {"UIMapCoin", "bg", Role::Closes},
    {"UIGamePlay", "btn5", Role::Plays, 3},
    {"UIGamePlay", "btn25", Role::Plays, 3},
    {"UIGamePlay", "btn100", Role::Plays, 3},
    {"UIGamePlay", "btn500", Role::Diverts, 1},
    {"UIGamePlay", "btn1K", Role::Diverts, 1},
    {"UIGamePlay", "btn_clear", Role::Diverts, 6},
    {"UIGamePlay", "btn_deal", Role::Plays, 30},
    {"UIGamePlay", "btnHit", Role::Plays},
    {"UIGamePlay", "btnStand", Role::Plays},
    {"UIGamePlay", "btnDouble", Role::Diverts, 5},
    {"UIGamePlay", "btnSplit", Role::Diverts, 40},
    {"UIGamePlay", "btnCancel", Role::Plays},
    {"UIGamePlay", "btnBuy", Role::Diverts},
    {"UIGamePlay", "btnDice", Role::Diverts, 5},
    {"UIGamePlay", "btnMenu", Role::Leaves},
    {"UIGamePlay", "btn_exit", Role::Leaves, 100},
};

// Enjoy takes all but Leaves, Advance takes Closes and Plays, and GoHome takes Closes and Leaves.
// Closing is right under every aim, as an open window stands in the way of each.
bool Serves(const Control& control, Aim aim)
{
    switch (control.role) {
    case Role::Closes:
        return true;
    case Role::Plays:
        return aim != Aim::GoHome;
    case Role::Diverts:
        // Without a die the button would only lead to the shop.
        return aim == Aim::Enjoy && (control.path != "btnDice" || UserData::Instance->userInfo.dice > 0);
    case Role::Leaves:
        return aim == Aim::GoHome;
    }
    return false;
}

// Through the guide's hole, or on the guide itself when the step has none.
glm::vec2 GuideTap(GameDriver& game)
{
    const Rect screen = game.Find("UIGuide").ScreenBounds();
    const glm::vec2 hole = game.Find("UIGuide/mask").ScreenBounds().Centre();
    return screen.Contains(hole) ? hole : screen.Centre();
}

// A hidden or untouchable panel is skipped with all that it contains. The two casts are separate
// tests because a button may itself be a panel with more buttons inside. Each button weighs 1, so
// all are equally likely.
void AddButtons(const Panel& panel, std::vector<Choice>& choices)
{
    for (int index = 0; index < panel.ChildCount(); ++index) {
        const Widget& child = panel.ChildAt(index);
        if (!child.visible || !child.touchable) {
            continue;
        }
        if (dynamic_cast<const Button*>(&child) != nullptr) {
            choices.push_back({child.ScreenBounds().Centre(), 1});
        }
        if (const auto* inner = dynamic_cast<const Panel*>(&child)) {
            AddButtons(*inner, choices);
        }
    }
}

}

std::vector<Choice> Controls::For(GameDriver& game, Aim aim)
{
    std::vector<Choice> choices;
    const std::vector<std::string> windows = game.Windows();
    // back() on an empty list would be undefined.
    if (windows.empty()) {
        return choices;
    }
    // The guide overrides the aim, so even GoHome follows the tutorial while it is on top.
    if (windows.back() == "UIGuide") {
        return {{GuideTap(game), 1}};
    }

    for (const Control& control : Known) {
        if (control.window != windows.back() || !Serves(control, aim)) {
            continue;
        }
        const Widget& widget = game.Find(fmt::format("{}/{}", control.window, control.path));
        // Both tests are needed: a widget may be shown and yet be covered, and a tap at its centre
        // would then land on something else.
        if (widget.IsShown() && game.IsReachable(widget)) {
            choices.push_back({widget.ScreenBounds().Centre(), control.weight});
        }
    }
    return choices;
}

std::vector<Choice> Controls::AllButtons(GameDriver& game)
{
    std::vector<Choice> choices;
    AddButtons(game.GetEngine().Ui().Root(), choices);
    return choices;
}

}
