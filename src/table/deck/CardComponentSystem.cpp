/*
 * Builds the shoe, shuffles it, stacks it on request and deals from it. mCards holds every card in
 * shoe order for the whole game, and mCardsQueue holds those not yet drawn. Drawing only pops the
 * queue, so a shuffle can take all cards back from mCards without collecting them from the hands.
 * Whatever reorders mCards must call FillShoe afterwards, which lays out the objects and rebuilds
 * the queue. InitCards comes first, and the queue stays empty until the cut card's template has
 * arrived and the first shuffle is done.
 */
#include "table/deck/CardComponentSystem.h"

#include "app/DataMgr.h"
#include "app/Steps.h"
#include "app/record/UserDataSystem.h"
#include "core/log/Log.h"
#include "core/random/RandomGenerator.h"
#include "table/TablePrefabs.h"
#include "table/deck/DeckComponentSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

namespace Orvo {

namespace {

constexpr int FaceCount = 52;
constexpr int FaceCardCount = 8 * FaceCount;
constexpr int ShoeSize = FaceCardCount + 1;
// With 417 cards this is slot 337: 337 cards are drawn before the cut card and 79 lie behind it.
constexpr int CutCardSlot = ShoeSize - 80;
constexpr int64_t CutCardPauseMs = 1000;

constexpr int CardSortingOrder = 15;
constexpr float SlotDepth = 0.0002f;
constexpr glm::vec3 ShoeRotation{0, 0, 58};

// The player gets 3 and 8 and hits to 21; the dealer has 16 and busts.
constexpr int TutorialCards[] = {3, 6, 8, 10, 9, 11, 6};

// Reaches the box through the parent, so the deck must have set boxRight before cards are made or
// laid out.
SceneObject& ShoeBox(CardComponent& self)
{
    return *self.GetParent<DeckComponent>()->boxRight;
}

Ref<Card> MakeCard(CardComponent& self, const Ref<const Prefab>& prefab)
{
    const auto card = std::make_shared<Card>();
    card->objCard = TablePrefabs::Place(SceneObject::Instantiate(prefab), ShoeBox(self));
    card->mSprite = card->objCard->Get<SpriteRenderer>();
    card->mSprite->sortingOrder = CardSortingOrder;
    // The template shows the card's back; it is kept so that a card can be turned face down again.
    card->imgBg = card->mSprite->sprite;
    return card;
}

// Lays the cards from this slot on into the shoe, as the ones still to be drawn.
void FillShoe(CardComponent& self, int firstSlot)
{
    SceneObject& box = ShoeBox(self);
    for (int slot = firstSlot; slot < ShoeSize; ++slot) {
        const Card& card = *self.mCards[slot];
        // After a stalled frame it is still to take its last step, which would pull the card out of the shoe.
        if (card.discarding) {
            card.discarding->Kill();
        }
        // Depth grows with the slot, from 0 at the next card of a full shoe to 0.0832 at slot 416,
        // so the cards do not share one plane.
        TablePrefabs::Place(*card.objCard, box, {0, 0, SlotDepth * slot}).SetLocalRotation(ShoeRotation);
        card.mSprite->sprite = card.imgBg;
    }
    self.mCardsQueue.assign(self.mCards.begin() + firstSlot, self.mCards.end());
}

}

void CardComponentSystem::Awake(CardComponent& self)
{
    self.CardPrefab = TablePrefabs::Load("CardDisplay");
    const auto faces = DataMgr::LoadGameObject<SO_CardImage>("Assets/Art/Prefabs/SO_CardImage");

    self.allCardImage.clear();
    for (const CardImage& face : faces->images) {
        // Two entries with the same sprite count as one face: the first is kept and the repeat is
        // logged.
        if (std::ranges::count(self.allCardImage, face.img, &CardImage::img) != 0) {
            Log::Error("LoadCardImages key repeat:" + face.img->name);
        } else {
            self.allCardImage.push_back(face);
        }
    }
}

void CardComponentSystem::InitCards(CardComponent& self)
{
    if (self.allCardImage.size() < FaceCount) {
        throw Exception(
            fmt::format("SO_CardImage lists {} faces, not {}", self.allCardImage.size(), FaceCount));
    }

    self.mCards.assign(ShoeSize, nullptr);
    for (int slot = FaceCardCount - 1; slot >= 0; --slot) {
        // Slots 0 to 51 are one full deck, slot 52 starts the next with face 0 again, and so on
        // for eight decks.
        self.mCards[slot] = InitOneCard(self, self.allCardImage[slot % FaceCount]);
    }
    TablePrefabs::Load("CardYellow", self, [&self](const Ref<const Prefab>& prefab) {
        self.mCards.back() = InitCardYellow(self, prefab);
        // The first shuffle has to wait for the cut card, because it dereferences every slot.
        ShuffleCards(self);
    });
}

Ref<Card> CardComponentSystem::InitOneCard(CardComponent& self, const CardImage& cardImage)
{
    Ref<Card> card = MakeCard(self, self.CardPrefab);
    card->objCard->name = cardImage.img->name;
    card->isAce = cardImage.isAce;
    card->value = cardImage.value;
    card->color = cardImage.color;
    card->img = cardImage.img;
    card->name = cardImage.name;
    return card;
}

Ref<Card> CardComponentSystem::InitCardYellow(CardComponent& self, const Ref<const Prefab>& prefab)
{
    return MakeCard(self, prefab);
}

void CardComponentSystem::ShuffleCards(CardComponent& self)
{
    std::vector<Ref<Card>>& cards = self.mCards;
    for (int slot = ShoeSize - 1; slot >= 0; --slot) {
        // Swaps each slot with a random one at or below it. This relies on RandomNumber leaving
        // out its upper bound; otherwise slot 416 could pick index 417, past the end.
        std::swap(cards[slot], cards[RandomGenerator::RandomNumber(0, slot + 1)]);
    }
    const auto cutCard =
        std::ranges::find_if(cards, [&](const auto& card) { return IsCardYellow(self, *card); });
    // The shuffle has moved the cut card anywhere, so it trades places with the card in its fixed
    // slot.
    std::swap(*cutCard, cards[CutCardSlot]);
    // Must precede the stacking below, which does nothing on an empty queue and works out its
    // first slot from the queue's size.
    FillShoe(self, 0);

    if (UserDataSystem::GetGuideId(*UserData::Instance) == GuideStep::TableWelcome) {
        StackCards(self, TutorialCards);
    }
}

bool CardComponentSystem::StackCards(CardComponent& self, std::span<const int> values)
{
    if (self.mCardsQueue.empty()) {
        return values.empty();
    }

    // The queue is the tail of mCards, so its size gives the next slot to draw: 417 cards left
    // means slot 0, 80 left means slot 337.
    const int firstSlot = ShoeSize - static_cast<int>(self.mCardsQueue.size());
    int slot = firstSlot;
    bool stackedAll = true;
    for (const int value : values) {
        // Steps over the cut card. With 80 cards left, the first value goes to slot 338.
        slot += slot == CutCardSlot ? 1 : 0;
        // The search starts at the current slot, so cards already stacked are not taken again, and
        // runs from the far end. Beyond the shoe's end the range is empty, and the value counts as
        // lacking.
        auto rest = self.mCards | std::views::drop(slot) | std::views::reverse;
        const auto found = std::ranges::find_if(rest, [&](const auto& card) { return card->value == value; });
        if (found == rest.end()) {
            stackedAll = false;
        } else {
            std::swap(*found, self.mCards[slot]);
        }
        // A value that was not found still uses up its slot, so the later values keep their places
        // in the draw order.
        ++slot;
    }
    // The swaps changed only mCards, so the objects and the queue have to follow.
    FillShoe(self, firstSlot);
    return stackedAll;
}

OrvoTask<Ref<Card>> CardComponentSystem::DrawCard(CardComponent& self)
{
    Ref<Card> card = GetDrawCard(self);
    if (card && IsCardYellow(self, *card)) {
        DeckComponentSystem::CollectYellowCard(*self.GetParent<DeckComponent>(), *card);
        co_await Wait(CutCardPauseMs);
        // One more draw is enough, as the shoe has a single cut card. The result is null if
        // nothing lay behind it.
        card = GetDrawCard(self);
    }
    co_return card;
}

Ref<Card> CardComponentSystem::GetDrawCard(CardComponent& self)
{
    if (self.mCardsQueue.empty()) {
        Log::Error("DrawCard Count 0");
        return nullptr;
    }
    Ref<Card> card = self.mCardsQueue.front();
    self.mCardsQueue.pop_front();
    return card;
}

bool CardComponentSystem::IsCardYellow(const CardComponent& /*self*/, const Card& card)
{
    return card.value == 0 && card.color == CardColor::None;
}

void CardComponentSystem::ClearCards(CardComponent& self)
{
    for (const Ref<Card>& card : std::views::reverse(self.mCards)) {
        // The last slot is null when the cut card's template has not arrived.
        if (card) {
            card->objCard->Destroy();
        }
    }
    self.mCardsQueue.clear();
}

}
