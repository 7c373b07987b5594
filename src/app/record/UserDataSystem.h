#pragma once

#include "app/record/GuideStep.h"
#include "app/record/UserData.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Orvo {

struct ShopConfig;

namespace UserDataSystem {

// Storage, in UserDataStorage.cpp.

void Awake(UserData& self);
void Destroy(UserData& self);
void LoadData(UserData& self);
// Held back while a `Change` lives.
void SaveData(UserData& self);

// Lives for one operation that changes several members, and holds its saves back until the outermost
// change ends: a kill then leaves the stored record with the whole operation or with none of it.
class [[nodiscard]] Change {
public:
    explicit Change(UserData& self);
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;
    ~Change();

private:
    UserData& self_;
};

[[nodiscard]] bool IsPopupUIEvaluate(const UserData& self);
void CompleteEvaluate(UserData& self);

// Cash, dice and the shop, in UserDataEconomy.cpp. Every cash change is saved and then published.

[[nodiscard]] int GetCash(const UserData& self);
// False, with nothing changed, when the cash does not cover it.
bool BetCash(UserData& self, int64_t betNum);
// Returns the stake with its winnings, and earns dice progress.
void WinCash(UserData& self, int betNum, bool isBlackJack);
void PushCash(UserData& self, int betNum);
void MapEventChangeCoin(UserData& self, int num);
void SendEventCashChange(UserData& self, int start, int end);

// Only publishes the points: the game-play window credits them as its bar fills.
void AddDiceProgress(UserData& self, int addProg);
void CreditDiceProgress(UserData& self, int64_t points);
// Spends a die if there is one. The tutorial allows its one roll, and spends nothing.
bool CastDice(UserData& self);

void ShopBuyCoin(UserData& self, int num);
void ShopBuyDice(UserData& self, int num);
void ShopCoinBuyDice(UserData& self, const ShopConfig& cfg);
void ShopBuyFirst(UserData& self, int coin, int dice);
[[nodiscard]] bool IsFirstPay(const UserData& self);

[[nodiscard]] std::optional<std::vector<int>> GetBetChips(const UserData& self);
void SetBetChips(UserData& self, std::vector<int> betChips);
void ClearBetChips(UserData& self);

// Pictures and their pieces, in UserDataPuzzles.cpp.

[[nodiscard]] std::vector<int> GetCollectingTask(const UserData& self);
// Null for a picture outside the current group; good until the group changes.
[[nodiscard]] AtlasInfo* GetAtlasInfoById(UserData& self, int fullid);
void InitRandomAtlas(UserData& self);
// A random piece that can be won, or lost; 0 when there is none. Neither changes anything.
[[nodiscard]] int DropRandomAtlas(const UserData& self);
[[nodiscard]] int LostRandomAtlas(const UserData& self);
void DropPuzzle(UserData& self, int id);
bool LostPuzzle(UserData& self, int id);
[[nodiscard]] int GetCollectTotalNum(const UserData& self);
[[nodiscard]] bool IsCollectFullById(const UserData& self, int id);
[[nodiscard]] int GetHallAtlasId(const UserData& self);
void SetHallAtlasId(UserData& self, int id);
// Starts the next group if all three pictures of this one are complete.
void NextGroupCollectingAtlas(UserData& self);

// The tutorial, in UserDataGuide.cpp.

// The first reading starts the tutorial of a player who has not finished it.
int GetGuideId(UserData& self);
// Advances the step and performs the new step's action.
void NextStepGuideId(UserData& self);

}

}
