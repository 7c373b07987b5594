#pragma once

#include "engine/scene/Behaviour.h"

namespace Orvo {

// Builds the tables and the World, then feeds the engine's frames to the World and closes it at quit.
class GameEntrance : public Behaviour {
public:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationQuit() override;

    // Set by the first copy that wakes; any later one destroys its object.
    static inline bool isInit = false;

private:
    static void InitAsync();
    static void InitWorld();
};

}
