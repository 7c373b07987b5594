#pragma once

#include "table/seat/Player.h"

namespace Orvo {

// The blackjack table with its two seats. A component of the client scene while a game is entered. Its
// state is where the round's steps stand, and they end with it.
class CardTable : public Entity, public IAwake<>, public IUpdate, public IDestroy {
public:
    // The table entered last, also once it has been left.
    static inline Ref<CardTable> Instance;

    // All empty until the table's template arrives.
    Handle<SceneObject> tableRoot;
    Handle<SceneObject> chipRoot;
    Handle<SceneObject> masterSeat;
    Handle<SceneObject> playerSeat;
    Ref<Player> mMaster;
    Ref<Player> mPlayer;

    // A round has been cleared away, so the next bet may reshuffle.
    bool IsEndSettlement = false;
};

}
