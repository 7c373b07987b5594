/*
 * Plays the game from outside: it finds widgets by their path, injects touches and wheel turns at
 * their centres, and runs frames until the next control can be tapped. Progress is judged by what
 * is reachable on the screen, so a step that leads nowhere ends in an exception after a set number
 * of tries. Time passes only through `runFrame`, which a caller may replace to measure or draw
 * each frame. Launch has to come first, since the visits start from the hall.
 */
#include "Tour.h"

#include "core/Exception.h"
#include "engine/platform/Console.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdio>

namespace Orvo {

namespace {

using Input = InputEvent::Kind;

constexpr int Second = ScriptedBackend::FramesPerSecond;
// Counted in frames, like the other waits here: thirty seconds of play.
constexpr int Patience = 30 * Second;
constexpr int PictureCount = 15;
constexpr int FinishedPictures = 12;
constexpr int Rolls = 16;

// Index 0 gives 10010 and index 14 gives 10150. The step of 10 leaves room for the ids that Record
// derives: picture 10130 uses 10131 and 10135, below the next picture's 10140.
constexpr int PictureId(int index)
{
    return 10010 + 10 * index;
}

// The last group of pictures is under way, so that the collection is as full as it gets.
std::string Record()
{
    nlohmann::json record{{"cash", 1'000'000}, {"dice", 99}, {"guide_id", 116}, {"betChips", {100, 25, 5}}};
    for (int index = 0; index < PictureCount; ++index) {
        const int id = PictureId(index);
        if (index < FinishedPictures) {
            // The first push_back turns the missing entry into an array. Indices 0 to 11 land
            // here, and 12 to 14 below, keyed by their id as text.
            record["collectFull"].push_back(id);
        } else {
            record["collectingTask"][std::to_string(id)] = {{"id", id}, {"collectAtlas", {id + 1, id + 5}}};
        }
    }
    return record.dump();
}

}

Tour::Tour()
{
    // The sink captures nothing, so it may stay in place after this tour is gone.
    Console::Get().SetSink([](Console::Severity severity, std::string_view line) {
        if (severity == Console::Severity::Error) {
            fmt::print(stderr, "{}\n", line);
        }
    });
    // The record is a string within the JSON, hence serialised twice. It is written before the
    // game is created, so that it is there whenever the game first reads its data.
    data_.Write("prefs.json", nlohmann::json{{"BlackJackUserInfo", Record()}}.dump());
    game_ = std::make_unique<GameDriver>(ScriptedOptions{.dataFolder = data_.Path()});
}

const DrawList& Tour::BuildDrawList()
{
    Engine& engine = game_->GetEngine();
    return engine.BuildDrawList({engine.GetScreen().width, engine.GetScreen().height});
}

void Tour::Draw()
{
    game_->GetBackend().Render(BuildDrawList());
}

void Tour::Launch()
{
    PlayOn("UIHall/btnHome");
    Wait(Second / 2);
}

void Tour::VisitEveryScreen()
{
    VisitCollection();
    VisitPopUps();
    EnterTable();
    for (const char* control : {"UIGamePlay/btnMenu", "UIGamePlay/btn_rule", "UIGameRule/btnClose"}) {
        Tap(control);
    }
    PlayBusyRound();
    for (int roll = 0; roll < Rolls; ++roll) {
        PlayHand();
        Roll();
    }
    LeaveTable();
    // An error that the game merely logs stops no step above, so it is looked for once the visits
    // are over.
    if (game_->ErrorCount() != 0) {
        throw Exception("the game logged errors");
    }
}

void Tour::GlanceAtCollection()
{
    Tap("UIHall/btnCollect");
    Tap("UICollect/btnHome");
}

void Tour::GlanceAtTable()
{
    EnterTable();
    LeaveTable();
}

void Tour::VisitCollection()
{
    for (int index = 0; index < FinishedPictures; ++index) {
        const std::string item = fmt::format("UICollect/list/list/{}", index);
        Tap("UIHall/btnCollect");
        // Scrolls at most 15 times. If the item is still out of reach, the Tap below waits for it
        // and then throws.
        for (int turn = 0; turn < PictureCount && !game_->Get(item).reachable; ++turn) {
            Scroll("UICollect/list/list");
        }
        Tap(item);
        Tap("UIViewImage/btnYes");
        Tap("UICollect/btnHome");
    }
}

void Tour::VisitPopUps()
{
    // The order is a path: most of these controls come up only through the taps before them.
    for (const char* control : {"UIHall/btn_menu", "UIHall/btn_mail", "UIMail/btnClose", "UIHall/btn_menu",
                                "UIHall/btn_setting", "UISetting/btnClose", "UIHall/btnFirstPay",
                                "UIFirstPay/btnBuy", "UIReward/btnCollect", "UIHall/btnShop", "UIShop/btnTab",
                                "UIShop/diceList/1/btnBuy", "UIReward/btnCollect", "UIShop/btnHome"}) {
        Tap(control);
    }
}

void Tour::EnterTable()
{
    Tap("UIHall/btnHome");
    PlayOn("UIGamePlay/btn100");
}

void Tour::LeaveTable()
{
    Tap("UIGamePlay/btnMenu");
    Tap("UIGamePlay/btn_exit");
    PlayOn("UIHall/btnHome");
}

// Insurance, and two split hands of five cards.
void Tour::PlayBusyRound()
{
    // Twelve cards serve four for the deal, one more for each half of the split pair, and three
    // hits for each hand: 4 + 2 + 6. Each hand thus ends with 1 + 1 + 3 = 5 cards, which fits the
    // taps below. Changing one list means changing the other.
    game_->Stack(std::array{2, 11, 2, 7, 3, 4, 2, 5, 6, 3, 2, 8});
    for (const char* control : {"btn_deal", "insuredPanel/btnBuy", "btnSplit", "btnHit", "btnHit", "btnHit",
                                "btnStand", "btnHit", "btnHit", "btnHit", "btnStand"}) {
        Tap(fmt::format("UIGamePlay/{}", control));
    }
    PlayOn("UIGamePlay/btn_deal", {"UIEvaluate/btnLater"});
}

void Tour::PlayHand()
{
    Tap("UIGamePlay/btn_deal");
    // Tap has let a second pass by now. This matters because PlayOn returns at once if the deal
    // button can still be tapped.
    PlayOn("UIGamePlay/btn_deal",
           {"UIEvaluate/btnLater", "UIGamePlay/insuredPanel/btnCancel", "UIGamePlay/btnStand"});
}

void Tour::Roll()
{
    Tap("UIGamePlay/btnDice");
    // Gives the outcome of the roll time to show, since PlayOn would stop at once while the deal
    // button is still reachable.
    Wait(8 * Second);
    PlayOn("UIGamePlay/btn_deal", {"UIMapAtlas/btnMid", "UIMapCoin/btnCollect", "UIMapCoin/bg"});
}

// Runs no frame if the goal can be tapped already. Patience counts passes of the loop, and a pass
// that taps a control runs a further second of frames. When several controls are offered, the
// first in the list wins.
void Tour::PlayOn(std::string_view goal, std::initializer_list<std::string_view> controls)
{
    for (int frame = 0; !CanTap(goal); ++frame) {
        if (frame > Patience) {
            throw Exception(fmt::format("waited in vain for {}", goal));
        }
        const auto offered = std::ranges::find_if(controls, [this](auto path) { return CanTap(path); });
        if (offered != controls.end()) {
            // Tap calls PlayOn in turn, but for a control that can be tapped already, so that call
            // returns at once.
            Tap(*offered);
        }
        runFrame();
    }
}

bool Tour::CanTap(std::string_view path)
{
    const Handle<Widget> widget = game_->TryFind(path);
    return widget && game_->IsReachable(*widget);
}

void Tour::Tap(std::string_view path)
{
    PlayOn(path);
    // Read only after the wait, as the widget may not have existed or may have stood elsewhere
    // before.
    const glm::vec2 centre = game_->Get(path).rect.Centre();
    game_->GetBackend().Inject({Input::TouchBegin, centre});
    game_->GetBackend().Inject({Input::TouchEnd, centre});
    Wait(Second);
}

void Tour::Scroll(std::string_view path)
{
    game_->GetBackend().Inject({Input::Wheel, game_->Get(path).rect.Centre(), -2});
    Wait(Second / 2);
}

void Tour::Wait(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        runFrame();
    }
}

}
