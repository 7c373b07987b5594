/*
 * Builds the table's scene objects and both seats, starts and ends a game, and answers queries
 * about the player's bets. Awake publishes the table and asks for its root template; the chip
 * root, seats and players are created only in the callback. The bet getters dereference mPlayer,
 * so they must wait for that. Starting or leaving a game also needs DeckComponent::Instance to be
 * set.
 */
#include "table/CardTableSystem.h"

#include "table/TablePrefabs.h"
#include "table/deck/DeckComponentSystem.h"
#include "table/seat/PlayerSystem.h"

namespace Orvo {

namespace {
constexpr glm::vec3 MasterSeatPlace{0, 2.58f, 0};
constexpr glm::vec3 PlayerSeatPlace{0, -2, 0};
}

void CardTableSystem::Awake(CardTable& self)
{
    CardTable::Instance = self;
    TablePrefabs::Load("TableRoot", self, [&self](const Ref<const Prefab>& prefab) {
        self.tableRoot = SceneObject::Instantiate(prefab);
        self.tableRoot->localPosition = {};
        self.chipRoot = self.tableRoot->Child("chipRoot");
        // Seats come before players, because each Player is handed its seat object on creation.
        InitSeat(self);
        InitPlaysers(self);
    });
}

void CardTableSystem::InitSeat(CardTable& self)
{
    self.masterSeat =
        TablePrefabs::Place(SceneObject::Create("MasterSeat"), *self.tableRoot, MasterSeatPlace);
    self.playerSeat =
        TablePrefabs::Place(SceneObject::Create("PlayerSeat"), *self.tableRoot, PlayerSeatPlace);
}

void CardTableSystem::InitPlaysers(CardTable& self)
{
    self.mMaster = self.AddChild<Player>(self.masterSeat, EPlayerIdentity::Makers);
    self.mPlayer = self.AddChild<Player>(self.playerSeat, EPlayerIdentity::Player);
}

void CardTableSystem::Update(CardTable& /*self*/) {}

void CardTableSystem::Destroy(CardTable& self)
{
    // The root is empty if the table goes before its template arrives.
    if (self.tableRoot) {
        self.tableRoot->Destroy();
    }
}

void CardTableSystem::StartGame(CardTable& self)
{
    DeckComponentSystem::InitDeck(*DeckComponent::Instance);
    // Starts the betting step without waiting for it. The shoe can still be empty here, as it is
    // filled when the cut card's template arrives.
    coBitChip(self).Coroutine();
}

OrvoTask<> CardTableSystem::ExitGame(CardTable& self)
{
    if (self.mPlayer) {
        PlayerSystem::LeaveTable(*self.mPlayer);
    }
    co_await DeckComponentSystem::ClearDeck(*DeckComponent::Instance);
}

int CardTableSystem::GetPlayerBetChipByCurrHand(const CardTable& self)
{
    return PlayerSystem::GetBetChipByCurrHand(*self.mPlayer);
}

int CardTableSystem::GetPlayerBetChipAll(const CardTable& self)
{
    return PlayerSystem::GetBetChipAll(*self.mPlayer);
}

Ref<Player> CardTableSystem::GetPlayerBySeatIndex(const CardTable& self, int seatIndex)
{
    switch (seatIndex) {
    case 0:
        return self.mPlayer;
    case 1:
        return self.mMaster;
    default:
        return nullptr;
    }
}

}
