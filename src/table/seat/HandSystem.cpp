/*
 * Puts one hand's cards, score label and result signs on the table and plays their tweens. Awake
 * builds everything under handRoot, so it has to run before the rest. AddCard appends to Cards and
 * sends the card to its slot, and ShowTotalValue then reads the same list for the label, the arrow
 * and the effect for 21. IsHitting and IsSplitCards steer what is shown, and Clear resets both as
 * it gives the cards back to the deck component.
 */
#include "table/seat/HandSystem.h"

#include "app/Steps.h"
#include "engine/tween/Tween.h"
#include "table/TablePrefabs.h"
#include "table/deck/DeckComponentSystem.h"
#include "table/seat/PlayerSystem.h"

#include <fmt/format.h>

#include <algorithm>

namespace Orvo {

namespace {

constexpr float HalfSpacing = Hand::CARD_SPACING_DISTANCE / 2;
constexpr float RowStartX = -0.5f;
constexpr float CardMoveSeconds = 0.8f;
constexpr float CardTurnSeconds = 0.2f;
constexpr float SlideSeconds = 0.4f;

constexpr glm::vec3 ArrowPlace{0, 1.85f, 0};
constexpr glm::vec2 ScorePlace{0.1f, 0.34f};
constexpr float ScoreFontSize = 5;
constexpr float SoftScoreFontSize = 4;

constexpr int64_t BlackJackEffectMs = 1200;
constexpr int64_t PerfectEffectMs = 1000;

constexpr glm::vec3 PeekLift{0, 0.2f, 0};
constexpr float PeekLiftSeconds = 0.5f;
// Covers the lift and the return in coCheckBlackJackTween, 0.5 s each, so it has to change
// together with PeekLiftSeconds.
constexpr int64_t PeekMs = 1000;

bool IsPlayersHand(Hand& self)
{
    return self.GetParent<Player>()->PlayerIdentity == EPlayerIdentity::Player;
}

// From the third card on, the row shifts left to stay centred.
float CardX(int index, int count)
{
    // The middle of the row stays at RowStartX plus 1.5 spacings from two cards on: with three
    // cards each slot moves left by half a spacing, with four by a whole one.
    return RowStartX + (index + 1) * Hand::CARD_SPACING_DISTANCE - std::max(count - 2, 0) * HalfSpacing;
}

SceneObject& AddHidden(Hand& self, const Ref<const Prefab>& prefab, glm::vec3 position = {})
{
    SceneObject& object = TablePrefabs::Place(SceneObject::Instantiate(prefab), *self.handRoot, position);
    object.SetActive(false);
    return object;
}

}

void HandSystem::Awake(Hand& self, EHandType handType)
{
    self.handType = handType;
    self.IsHitting = true;
    self.IsSplitCards = false;
    // Has to exist before the AddHidden calls and the load callbacks below, since they all place
    // their objects under it.
    self.handRoot =
        TablePrefabs::Place(SceneObject::Create("HandRoot"), *self.GetParent<Player>()->playerRoot);

    self.handBust = AddHidden(self, TablePrefabs::Load("HandBust"));
    self.handLose = AddHidden(self, TablePrefabs::Load("HandLose"));
    self.handPush = AddHidden(self, TablePrefabs::Load("HandPush"));
    self.handWin = AddHidden(self, TablePrefabs::Load("HandWin"));
    self.handBlackJack = AddHidden(self, TablePrefabs::Load("HandBlackJack"));
    self.handPerfect = AddHidden(self, TablePrefabs::Load("HandPerfect"));
    self.handArrow = AddHidden(self, TablePrefabs::Load("HandArrow"), ArrowPlace);

    // A split hand gets these two at once, because the main hands have loaded them.
    TablePrefabs::Load("HandInfo", self, [&self](const Ref<const Prefab>& prefab) {
        self.handInfo = AddHidden(self, prefab);
        self.txtScore = self.handInfo->FindInChildren<Label>();
    });
    TablePrefabs::Load("HandChip", self, [&self](const Ref<const Prefab>& prefab) {
        self.handChip = AddHidden(self, prefab);
        self.txtBitChip = self.handChip->Child("txtBitChip").Get<Label>();
        ShowBitChip(self);
    });
}

void HandSystem::Destroy(Hand& self)
{
    Clear(self);
    self.handRoot->Destroy();
}

void HandSystem::Clear(Hand& self)
{
    self.IsHitting = true;
    self.IsSplitCards = false;
    // handInfo and handChip come from load callbacks and may still be empty, hence the check. The
    // two effects for 21 are not listed because coEffect21 hides them itself.
    for (const auto& object : {self.handInfo, self.handPush, self.handBust, self.handChip, self.handArrow}) {
        if (object) {
            object->SetActive(false);
        }
    }

    for (const Ref<Card>& card : self.Cards) {
        card->mSprite->color = Color{};
        DeckComponentSystem::CollectCardBoxLeft(*DeckComponent::Instance, card);
    }
    self.Cards.clear();
    self.goChips.clear();
}

void HandSystem::AddCard(Hand& self, const Ref<Card>& card)
{
    SceneObject& object = *card->objCard;

    // The others slide to their places, not by a distance: after a stalled frame one may still be in flight.
    const int count = Count(self) + 1;
    // count already includes the new card. The first two slots are fixed, so sliding starts with
    // the third card, when indexes 0 and 1 each move left by HalfSpacing.
    for (int index = 0; count > 2 && index < count - 1; ++index) {
        Tweens::LocalMoveX(*self.Cards[index]->objCard, CardX(index, count), SlideSeconds);
    }
    self.Cards.push_back(card);

    // A card that lay deeper in the shoe so comes to lie on top of the earlier ones.
    const float z = object.localPosition.z = -object.localPosition.z;
    object.MoveUnder(*self.handRoot);
    // Needs the HandChip prefab to have loaded, so no card may be dealt to a hand before that.
    self.handChip->SetActive(IsPlayersHand(self));

    const bool isHoleCard = count == 2 && !IsPlayersHand(self);
    // Move and turn start together, and the callback runs after the longer one, so the face
    // appears only when the card lands at 0.8 s. The dealer's second card gets its back instead,
    // until ShowAllCard turns it.
    Tweens::NewSequence(object)
        .Append(Tweens::LocalMove(object, {CardX(count - 1, count), 0, z}, CardMoveSeconds))
        .Join(Tweens::LocalRotate(object, {}, CardTurnSeconds))
        .AppendCallback([card, isHoleCard] { card->mSprite->sprite = isHoleCard ? card->imgBg : card->img; });
}

void HandSystem::ShowAllCard(Hand& self)
{
    for (const Ref<Card>& card : self.Cards) {
        card->mSprite->sprite = card->img;
    }
}

void HandSystem::ShowTotalValue(Hand& self)
{
    self.handInfo->SetActive(true);
    // From two cards on, each further card pushes the right end of the row out by HalfSpacing, and
    // the label moves by the same amount.
    self.handInfo->localPosition = {Count(self) * HalfSpacing + ScorePlace.x, ScorePlace.y, 0};
    self.handArrow->SetActive(PlayerSystem::IsSplit(*self.GetParent<Player>()) && self.IsHitting);

    const int total = TotalValue(self);
    const int lowTotal = AcesTotalMiniValue(self);
    // An ace and a six show "7/17" while the player can still hit. Adding a ten makes both totals
    // 17, so a single number is shown. Once the hand stands, only the best total remains.
    const bool isSoft = total != lowTotal && !IsBlackJack(self) && self.IsHitting && IsPlayersHand(self);
    self.txtScore->text = isSoft ? fmt::format("{}/{}", lowTotal, total) : fmt::to_string(total);
    self.txtScore->fontSize = isSoft ? SoftScoreFontSize : ScoreFontSize;

    // Stand clears IsHitting before it calls this, which is what lets the effect play. It is not
    // awaited, and every further call in this state starts it again.
    if (!self.IsHitting && total == BestTotal) {
        coEffect21(self).Coroutine();
    }
}

void HandSystem::HideTotalValue(Hand& self)
{
    self.handInfo->SetActive(false);
}

OrvoTask<> HandSystem::coEffect21(Hand& self)
{
    const bool isBlackJack = IsBlackJack(self);
    // Chosen once before the wait, so the object hidden afterwards is the one that was shown, even
    // if the cards have been cleared meanwhile.
    const Handle<SceneObject> effect = isBlackJack ? self.handBlackJack : self.handPerfect;
    effect->SetActive(true);
    co_await Wait(isBlackJack ? BlackJackEffectMs : PerfectEffectMs);
    effect->SetActive(false);
}

OrvoTask<> HandSystem::coCheckBlackJackTween(Hand& self)
{
    if (Count(self) != 2 || self.Cards[0]->value < CardImage::TenValue) {
        co_return;
    }
    SceneObject& holeCard = *self.Cards[1]->objCard;
    // The card returns to the position read here, so its dealing tween must have finished, or it
    // would settle at a point on the way.
    const glm::vec3 place = holeCard.localPosition;
    Tweens::NewSequence(holeCard)
        .Append(Tweens::LocalMove(holeCard, place + PeekLift, PeekLiftSeconds))
        .Append(Tweens::LocalMove(holeCard, place, PeekLiftSeconds));
    co_await Wait(PeekMs);
}

Ref<Card> HandSystem::GetSplitCard(Hand& self)
{
    // at() throws if there is no second card. The flag set below keeps the remaining hand from
    // counting as a blackjack when it is filled up again.
    Ref<Card> card = self.Cards.at(1);
    self.Cards.erase(self.Cards.begin() + 1);
    self.IsSplitCards = true;
    return card;
}

void HandSystem::SplitTween(Hand& self, float endx)
{
    Tweens::LocalMoveX(*self.handRoot, endx, SlideSeconds);
}

}
