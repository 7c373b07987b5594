/*
 * Keeps a hand's stake both as amounts and as chip objects, and settles it against the dealer's
 * total. A bet raises BitChip and tosses a chip that is recorded in goChips. SettlementBitChip
 * picks the outcome, plays its effect, books cash or progress, and zeroes the amounts last. The
 * effects share PushChips, which slides every chip in goChips to one side and hides it, but leaves
 * it in the list. Adding chips needs CardTable::Instance with its chip root in place.
 */
#include "app/Saturate.h"
#include "app/Steps.h"
#include "app/record/UserDataSystem.h"
#include "core/random/RandomGenerator.h"
#include "engine/tween/Tween.h"
#include "table/CardTable.h"
#include "table/TablePrefabs.h"
#include "table/seat/HandSystem.h"
#include "ui/UIEvent.h"
#include "ui/UIManageSystem.h"

#include <fmt/format.h>

namespace Orvo {

namespace {

constexpr std::string_view ChipPrefix = "Chip";

// Under the table's chip root.
constexpr glm::vec3 PlayerSide{0, -4, 0};
constexpr glm::vec3 DealerSide{0, 4, 0};
constexpr float TossSeconds = 0.5f;
constexpr float PayoutSeconds = 0.8f;
// Must stay longer than PayoutSeconds: at 900 ms against 800 ms, the chips have arrived and been
// hidden before the effect is switched off.
constexpr int64_t OutcomeMs = 900;
constexpr int FlyingChipOrder = 100;
constexpr Color BeatenTint{0.5f, 0.5f, 0.5f, 1};

constexpr int PushProgress = 25;
constexpr int LossProgress = 20;

// Draws whole numbers and scales them, so -150 to 150 becomes an offset between -1.5 and 1.5.
float RandomHundredths(int lower, int upper)
{
    return static_cast<float>(RandomGenerator::RandomNumber(lower, upper)) / 100;
}

float ScatterX()
{
    return RandomHundredths(-150, 150);
}

float ScatterY()
{
    return RandomHundredths(10, 110);
}

SceneObject& AddChip(Hand& self, const Ref<const Prefab>& prefab, std::string name, glm::vec3 position)
{
    SceneObject& chip =
        TablePrefabs::Place(SceneObject::Instantiate(prefab), *CardTable::Instance->chipRoot, position);
    chip.name = std::move(name);
    self.goChips.emplace_back(chip);
    return chip;
}

// Resets the amounts and the label only; the chip objects stay in goChips.
void ClearStakes(Hand& self)
{
    self.BitChip = 0;
    self.BitInsureChip = 0;
    HandSystem::ShowBitChip(self);
}

void CountWinForRating()
{
    UserData& user = *UserData::Instance;
    // Wins during the guide do not count towards the rating window.
    if (user.IsGuiding) {
        return;
    }
    user.userInfo.dayWinCount = SaturatingAdd(user.userInfo.dayWinCount, 1);
    if (UserDataSystem::IsPopupUIEvaluate(user)) {
        UIManageSystem::ShowUI(*UIManage::Instance, WindowId::UIEvaluate);
    }
}

}

void HandSystem::BitChipAdd(Hand& self, int bit)
{
    // Saturating, so a huge bet stops at the limit instead of wrapping to a negative stake.
    self.BitChip = SaturatingAdd(self.BitChip, bit);
    AddChipGameObject(self, bit);
    ShowBitChip(self);
}

void HandSystem::BuyInsureChipAdd(Hand& self, int bit)
{
    self.BitInsureChip = SaturatingAdd(self.BitInsureChip, bit);
    ShowBitChip(self);
}

void HandSystem::ShowBitChip(Hand& self)
{
    std::string& text = self.txtBitChip->text;
    text = fmt::format("<color=#FFFF00>Bet:</color><color=#FFFFFF>${}</color>", self.BitChip);
    if (self.BitInsureChip > 0) {
        text += fmt::format(" + ${}", self.BitInsureChip);
    }
}

void HandSystem::AddChipGameObject(Hand& self, int chipNum)
{
    const auto prefab = TablePrefabs::Find(GetChipName(chipNum));
    // Without a template no chip appears, but BitChipAdd has already counted the bet.
    if (!prefab) {
        return;
    }
    // The name carries the exact amount, not the denomination: a bet of 30 looks like Chip25 but
    // is named "Chip30", and GetChips reads 30 back from it.
    SceneObject& chip = AddChip(self, prefab, fmt::format("{}{}", ChipPrefix, chipNum), PlayerSide);
    Tweens::LocalMove(chip, {ScatterX(), ScatterY(), 0}, TossSeconds).OnComplete([] {
        Publish(*CardTable::Instance, UIEvent::ShowHideBetTotalAmount{.IsShow = true});
    });
}

// Picks the largest denomination not above the amount, which relies on ChipDenominations being in
// ascending order. 30 gives "Chip25", 1200 gives "Chip1000", and anything below 5 still gives
// "Chip5".
std::string HandSystem::GetChipName(int chipNum)
{
    int covered = ChipDenominations.front();
    for (const int denomination : ChipDenominations) {
        if (denomination <= chipNum) {
            covered = denomination;
        }
    }
    return fmt::format("{}{}", ChipPrefix, covered);
}

std::vector<int> HandSystem::GetChips(const Hand& self)
{
    std::vector<int> amounts;
    amounts.reserve(self.goChips.size());
    for (const Handle<SceneObject>& chip : self.goChips) {
        // Valid only while goChips holds the stake alone. A payout copy is named "winChip25", and
        // std::stoi throws on the "hip25" left of it.
        amounts.push_back(std::stoi(chip->name.substr(ChipPrefix.size())));
    }
    return amounts;
}

OrvoTask<> HandSystem::Surrender(Hand& self)
{
    ClearStakes(self);
    co_return;
}

OrvoTask<> HandSystem::SettlementBitChip(Hand& self, int masterTotalValue)
{
    UserData& user = *UserData::Instance;
    const int total = TotalValue(self);

    // The hand's own bust is tested first, so it loses even when the dealer is bust too. After
    // that, 20 against 19 or against a dealer's 22 wins, and 18 against 18 is a push.
    if (total > BestTotal) {
        // Its effect played when it went bust.
        UserDataSystem::AddDiceProgress(user, LossProgress);
    } else if (masterTotalValue > BestTotal || masterTotalValue < total) {
        co_await coTweenWin(self);
        UserDataSystem::WinCash(user, self.BitChip, IsBlackJack(self));
    } else if (masterTotalValue == total) {
        UserDataSystem::AddDiceProgress(user, PushProgress);
        co_await coTweenPush(self);
        UserDataSystem::PushCash(user, self.BitChip);
    } else {
        UserDataSystem::AddDiceProgress(user, LossProgress);
        co_await coTweenLose(self);
    }

    // A house rule: insurance pays even money, on any dealer's 21.
    if (self.BitInsureChip > 0 && masterTotalValue == BestTotal) {
        // Stands apart from the branches above, so insurance is paid even when the hand itself has
        // lost.
        UserDataSystem::WinCash(user, self.BitInsureChip, false);
    }
    // Comes last because the payouts above still read both amounts.
    ClearStakes(self);
}

OrvoTask<> HandSystem::coTweenWin(Hand& self)
{
    self.handWin->SetActive(true);
    // Walks a copy of the list, since CopyChipGameObject appends to goChips; iterating the list
    // itself would break when it grows.
    for (const Handle<SceneObject>& chip : std::vector(self.goChips)) {
        CopyChipGameObject(self, chip->name);
    }
    // goChips now holds the stake and its payout copies, so both travel to the player.
    co_await PushChips(self, PlayerSide);
    self.handWin->SetActive(false);

    // Only the main hand counts, so a split that wins twice adds one win.
    if (self.handType == EHandType::Main) {
        CountWinForRating();
    }
}

OrvoTask<> HandSystem::coTweenPush(Hand& self)
{
    self.handPush->SetActive(true);
    co_await PushChips(self, PlayerSide);
    self.handPush->SetActive(false);
}

OrvoTask<> HandSystem::coTweenLose(Hand& self)
{
    return coTweenEffect(self, self.handLose);
}

OrvoTask<> HandSystem::coTweenBust(Hand& self)
{
    return coTweenEffect(self, self.handBust);
}

// The effect is taken by value, so the coroutine keeps its own handle across the wait.
OrvoTask<> HandSystem::coTweenEffect(Hand& self, Handle<SceneObject> effect)
{
    effect->SetActive(true);
    for (const Ref<Card>& card : self.Cards) {
        card->mSprite->color = BeatenTint;
    }
    co_await PushChips(self, DealerSide);
    effect->SetActive(false);
}

OrvoTask<> HandSystem::PushChips(Hand& self, glm::vec3 endPos)
{
    for (const Handle<SceneObject>& chip : self.goChips) {
        chip->Get<SpriteRenderer>().sortingOrder = FlyingChipOrder;
        // The callback holds its own copy of the handle, as it runs after this loop has ended.
        Tweens::LocalMove(*chip, endPos, PayoutSeconds).OnComplete([chip] { chip->SetActive(false); });
    }
    co_await Wait(OutcomeMs);
}

void HandSystem::CopyChipGameObject(Hand& self, const std::string& chipName)
{
    if (const auto prefab = TablePrefabs::Find(chipName)) {
        // The copy starts on the dealer's side at a random x, so the payout seems to come from the
        // dealer. The "win" prefix tells it from a stake chip.
        SceneObject& chip = AddChip(self, prefab, "win" + chipName, {ScatterX(), DealerSide.y, 0});
        chip.Get<SpriteRenderer>().sortingOrder = FlyingChipOrder;
        Tweens::LocalMove(chip, PlayerSide, PayoutSeconds);
    }
}

}
