#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Lifetime.h"
#include "engine/tween/Ease.h"

#include <functional>

namespace Orvo {

class SceneObject;

// A change over time. It plays by itself from the next frame on, reads its start value when it begins, and
// ends silently when its owner goes. The engine owns it; tweens step in the order in which they were made.
class Tween : public EngineObject {
public:
    Tween& SetEase(Ease ease);
    Tween& OnComplete(std::function<void()> callback);

    // Stops where it is, without the completion.
    void Kill();
};

// Tweens and callbacks on one time line. A tween given to it no longer plays by itself.
class Sequence : public Tween {
public:
    Sequence& Append(Tween& tween);
    // Starts together with the tween appended last.
    Sequence& Join(Tween& tween);
    Sequence& AppendCallback(std::function<void()> callback);
};

namespace Tweens {

// The last update is given `to` exactly.
Tween& Value(Lifetime owner, double from, double to, float seconds, std::function<void(double)> update);
Tween& LocalMove(SceneObject& object, glm::vec3 to, float seconds);
Tween& LocalMoveX(SceneObject& object, float to, float seconds);
// By the shortest way.
Tween& LocalRotate(SceneObject& object, glm::vec3 degrees, float seconds);
Sequence& NewSequence(Lifetime owner);

}

}
