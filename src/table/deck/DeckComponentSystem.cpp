/*
 * Owns the scene objects of the two card boxes and moves cards between them, while the shoe's
 * order is left to CardComponentSystem. A game begins with InitDeck, and draws pass through to the
 * shoe. When the cut card comes out, CollectYellowCard sets IsDrawYellowCard, and the next
 * ReShuffleCards acts on it and takes all cards back.
 */
#include "table/deck/DeckComponentSystem.h"

#include "app/Steps.h"
#include "app/sound/SoundManageSystem.h"
#include "engine/tween/Tween.h"
#include "table/TablePrefabs.h"
#include "table/deck/CardComponentSystem.h"

namespace Orvo {

namespace {

constexpr float DiscardSeconds = 0.8f;
constexpr glm::vec2 DiscardPlace{0.11f, -0.11f};
constexpr float DiscardDepth = -0.0001f;
constexpr glm::vec3 CutCardPlace{0.11f, -1.91f, -1};

// Long enough for the last round's cards to have reached the discard box.
constexpr int64_t ReshufflePauseMs = 1000;

}

void DeckComponentSystem::Awake(DeckComponent& self)
{
    DeckComponent::Instance = self;
    self.deckRoot = SceneObject::Instantiate(TablePrefabs::Load("DeckRoot"));
    self.deckRoot->localPosition = {};
    self.boxRight = self.deckRoot->Child("box_right");
    self.boxLeft = self.deckRoot->Child("box_left");
    self.cardComp = self.AddComponent<CardComponent>();
}

void DeckComponentSystem::Destroy(DeckComponent& self)
{
    if (self.deckRoot) {
        self.deckRoot->Destroy();
    }
}

void DeckComponentSystem::InitDeck(DeckComponent& self)
{
    CardComponentSystem::InitCards(*self.cardComp);
    self.IsDrawYellowCard = false;
}

OrvoTask<Ref<Card>> DeckComponentSystem::DrawCard(DeckComponent& self)
{
    SoundManageSystem::PlayClip(*SoundManage::Instance, "deal_card");
    co_return co_await CardComponentSystem::DrawCard(*self.cardComp);
}

void DeckComponentSystem::CollectYellowCard(DeckComponent& self, const Card& card)
{
    self.IsDrawYellowCard = true;

    SceneObject& object = *card.objCard;
    // The card changes parent first, as the tween's target is a position within the discard box.
    object.MoveUnder(*self.boxLeft);
    Tweens::NewSequence(object)
        .Append(Tweens::LocalMove(object, CutCardPlace, DiscardSeconds))
        .Join(Tweens::LocalRotate(object, {}, DiscardSeconds));
}

void DeckComponentSystem::CollectCardBoxLeft(DeckComponent& self, const Ref<Card>& card)
{
    SceneObject& object = *card->objCard;
    object.MoveUnder(*self.boxLeft);
    // The card is already a child here and counts itself, so each one lies a step further along z:
    // with three children, at -0.0003. The tween is kept on the card so that FillShoe can stop it.
    card->discarding =
        Tweens::LocalMove(object, {DiscardPlace, DiscardDepth * self.boxLeft->ChildCount()}, DiscardSeconds)
            .OnComplete([card] { card->mSprite->sprite = card->imgBg; });
}

OrvoTask<> DeckComponentSystem::ReShuffleCards(DeckComponent& self)
{
    if (self.IsDrawYellowCard) {
        // Cleared before the pause, so that a second call during the wait does not shuffle again.
        self.IsDrawYellowCard = false;
        co_await Wait(ReshufflePauseMs);
        CardComponentSystem::ShuffleCards(*self.cardComp);
    }
}

OrvoTask<> DeckComponentSystem::ClearDeck(DeckComponent& self)
{
    if (self.cardComp) {
        CardComponentSystem::ClearCards(*self.cardComp);
    }
    co_return;
}

}
