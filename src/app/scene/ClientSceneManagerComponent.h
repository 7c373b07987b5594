#pragma once

#include "core/entity/Entity.h"

namespace Orvo {

// A component of the process scene, and the parent of the client scene.
class ClientSceneManagerComponent : public Entity, public IAwake<>, public IDestroy {
public:
    static inline Ref<ClientSceneManagerComponent> Instance;
};

}
