#pragma once

#include "core/entity/Entity.h"
#include "engine/ui/widgets/Panel.h"

#include <unordered_map>
#include <vector>

namespace Orvo {

struct MapNode;

// The small board is always seen; the big one only while it moves.
enum class EMapSize { Small, Big };

// An endless strip of nodes, each to the left of the one before, that moves behind a token which stays in
// place. A child of the game-play window.
class MapComponent : public Entity, public IAwake<Handle<Panel>> {
public:
    Handle<Panel> mPanel;
    EMapSize eMapSize = EMapSize::Small;
    Handle<Panel> mapRoot;
    // The token.
    Handle<Widget> localImg;
    bool IsMoving = false;
    std::vector<Handle<Widget>> mapList;
    const std::unordered_map<int, const MapNode*>* mMapNodeDict = nullptr;
    // The node under the token, or during a move the one it is bound for.
    int localMapId = 1;
    // The right edge of node 1 at the start, and the length of one lap.
    float mOffsetX = 0;
    int mTotalWidth = 0;
};

}
