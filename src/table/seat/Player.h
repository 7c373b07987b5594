#pragma once

#include "table/seat/Hand.h"

namespace Orvo {

// Makers is the dealer.
enum class EPlayerIdentity { Makers, Player };

// One seat with its hands, which are its children. A child of CardTable.
class Player : public Entity, public IAwake<Handle<SceneObject>, EPlayerIdentity> {
public:
    Handle<SceneObject> playerRoot;
    Ref<Hand> handComp;
    // Null unless the seat has split in this round.
    Ref<Hand> splitComp;
    EPlayerIdentity PlayerIdentity = EPlayerIdentity::Player;
};

}
