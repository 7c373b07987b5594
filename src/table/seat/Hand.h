#pragma once

#include "core/entity/Entity.h"
#include "engine/scene/renderers/Label.h"
#include "table/deck/Card.h"

#include <array>
#include <vector>

namespace Orvo {

enum class EHandType { Main, Split };

inline constexpr int BestTotal = 21;
inline constexpr std::array ChipDenominations{5, 25, 100, 500, 1000};

// One hand of cards with its stake, labels and effects. A child of its seat, the Player.
class Hand : public Entity, public IAwake<EHandType>, public IDestroy {
public:
    static constexpr float CARD_SPACING_DISTANCE = 0.33f;

    Handle<SceneObject> handRoot;
    EHandType handType = EHandType::Main;
    std::vector<Ref<Card>> Cards;
    // The stake's chips, and during a win their payout copies. The table owns and destroys them.
    std::vector<Handle<SceneObject>> goChips;

    // The score and the bet label; empty until their templates arrive.
    Handle<SceneObject> handInfo;
    Handle<SceneObject> handChip;

    Handle<SceneObject> handPush;
    Handle<SceneObject> handBust;
    Handle<SceneObject> handLose;
    Handle<SceneObject> handWin;
    Handle<SceneObject> handBlackJack;
    Handle<SceneObject> handPerfect;
    // Marks the hand in play while the seat has two.
    Handle<SceneObject> handArrow;
    Handle<Label> txtScore;
    Handle<Label> txtBitChip;

    // Still in play; for the dealer, below 17.
    bool IsHitting = false;
    // Either hand of a split, which is never a blackjack.
    bool IsSplitCards = false;
    int BitChip = 0;
    int BitInsureChip = 0;
};

}
