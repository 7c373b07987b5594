/*
 * Launches the game with a chosen random seed and reports its state as JSON, taken from the game's
 * own entities rather than from the picture. The record, table and node parts are null while the
 * entity behind them is missing or disposed. The calls that act on the game make the same check
 * but throw. Windows reads the stage and keeps what UIManage holds as shown.
 */
#include "playtest/GameDriver.h"

#include "app/Game.h"
#include "app/record/UserData.h"
#include "app/record/UserInfoJson.h"
#include "board/MapComponent.h"
#include "core/entity/Root.h"
#include "core/random/RandomGenerator.h"
#include "engine/assets/content/ContentFolder.h"
#include "engine/ui/Stage.h"
#include "table/CardTable.h"
#include "table/deck/CardComponentSystem.h"
#include "table/deck/DeckComponent.h"
#include "ui/UIManageSystem.h"
#include "ui/gameplay/UIGamePlay.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Orvo {

namespace {

using Json = nlohmann::ordered_json;

constexpr int LowestCard = 2;
constexpr int HighestCard = 11;

// An `Instance` still points at its entity after that is gone.
template <typename T>
bool IsLive(const Ref<T>& entity)
{
    return entity && !entity->IsDisposed();
}

Json CardValues(const Ref<Hand>& hand)
{
    // A missing hand gives an empty array, not null, so a reader can rely on a list.
    Json values = Json::array();
    if (hand) {
        for (const Ref<Card>& card : hand->Cards) {
            values.push_back(card->value);
        }
    }
    return values;
}

Json RecordState()
{
    // ToJson gives text, which is parsed again so that the record nests in the state as an object
    // and not as a quoted string.
    return IsLive(UserData::Instance) ? Json::parse(ToJson(UserData::Instance->userInfo)) : Json();
}

Json TableState()
{
    if (!IsLive(CardTable::Instance)) {
        return nullptr;
    }
    // The seats are empty until the table's template has arrived.
    const CardTable& table = *CardTable::Instance;
    Json hands = Json::array();
    if (table.mPlayer) {
        // The order is fixed, with splitComp second, and a hand that is not there is left out. The
        // list therefore has none, one or two entries.
        for (const Ref<Hand>& hand : {table.mPlayer->handComp, table.mPlayer->splitComp}) {
            if (hand) {
                hands.push_back({{"cards", CardValues(hand)},
                                 {"bet", hand->BitChip},
                                 {"insurance", hand->BitInsureChip}});
            }
        }
    }
    // Without seats this is an empty dealer and no hands, which differs from the null of a missing
    // table.
    return {{"dealer", CardValues(table.mMaster ? table.mMaster->handComp : nullptr)}, {"hands", hands}};
}

bool IsWindow(const Handle<Widget>& widget)
{
    // With no live UIManage nothing counts as a window, and Windows gives an empty list.
    return IsLive(UIManage::Instance) &&
           std::ranges::any_of(UIManage::Instance->dicShowWindows,
                               [&](const auto& open) { return open.second->mGObject == widget; });
}

Json NodeState()
{
    // Checked in steps: the window is asked for only when UIManage is live, and its map only when
    // the window is. Failing any of them, the node is null.
    const Ref<UIGamePlay> window = IsLive(UIManage::Instance) ? OpenWindow<UIGamePlay>() : nullptr;
    return IsLive(window) && window->mMapBigComponent ? Json(window->mMapBigComponent->localMapId) : Json();
}

}

GameDriver::GameDriver(const ScriptedOptions& options, uint32_t seed,
                       const std::filesystem::path& contentFolder)
    : Driver(options, contentFolder.empty() ? ContentFolder() : contentFolder, [seed](Engine& engine) {
          // Seeded before the launch, so that random draws made while the game starts already
          // follow from the seed.
          RandomGenerator::Seed(seed);
          LaunchGame(engine);
      })
{
}

std::vector<std::string> GameDriver::Windows()
{
    std::vector<std::string> names;
    const Panel& root = GetEngine().Ui().Root();
    // Goes through the root's children, not dicShowWindows, because their order is the stacking
    // order, bottom first.
    for (int index = 0; index < root.ChildCount(); ++index) {
        if (Widget& widget = root.ChildAt(index); IsWindow(widget)) {
            names.push_back(widget.name);
        }
    }
    return names;
}

Json GameDriver::State()
{
    return {{"time", Time()},          {"windows", Windows()},
            {"record", RecordState()}, {"table", TableState()},
            {"node", NodeState()},     {"sounds", GetBackend().TakeStartedSounds()},
            {"errors", ErrorCount()},  {"entities", Root::Instance ? Root::Instance->Count() : 0},
            {"objects", ObjectCount()}};
}

void GameDriver::OpenLogin()
{
    // Throws both when there is no live UIManage and when ShowUI refuses.
    if (!IsLive(UIManage::Instance) || !UIManageSystem::ShowUI(*UIManage::Instance, WindowId::UILogin)) {
        throw Exception("the login window cannot open now");
    }
}

void GameDriver::Stack(std::span<const int> values)
{
    if (!IsLive(DeckComponent::Instance) || !DeckComponent::Instance->cardComp) {
        throw Exception("there is no shoe away from the table");
    }
    CardComponent& shoe = *DeckComponent::Instance->cardComp;
    // All values are checked before StackCards is called, so a bad one late in the list leaves the
    // shoe as it was.
    for (const int value : values) {
        if (value < LowestCard || value > HighestCard) {
            throw Exception(
                fmt::format("a card's value is from {} to {}, not {}", LowestCard, HighestCard, value));
        }
        // Compares totals, not single cards: for 5, 5, 5 the queue must hold at least three cards
        // of value 5, and with two left this throws.
        if (std::ranges::count(values, value) > std::ranges::count(shoe.mCardsQueue, value, &Card::value)) {
            throw Exception(fmt::format("the rest of the shoe has too few cards of value {}", value));
        }
    }
    // Enough cards of each value may still not do, so the refusal of StackCards is reported as
    // well.
    if (!CardComponentSystem::StackCards(shoe, values)) {
        throw Exception("the shoe cannot be stacked so");
    }
}

}
