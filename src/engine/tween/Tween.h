#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Lifetime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Playhead.h"

#include <functional>
#include <memory>
#include <vector>

namespace Orvo {

class SceneObject;

// A change over time. It plays by itself from the next frame on, reads its start value when it begins, and
// ends silently when its owner goes. The engine owns it; tweens step in the order in which they were made.
class Tween : public EngineObject {
public:
    // Is given the eased progress: exactly 1 the last time.
    using Change = std::function<void(float progress)>;

    // Only the functions of `Tweens` make one that plays.
    Tween(Lifetime owner, double seconds, Change change);

    Tween& SetEase(Ease ease);
    Tween& OnComplete(std::function<void()> callback);

    // Stops where it is, without the completion.
    void Kill();

private:
    friend class Sequence;
    friend class TweenRunner;

    // Moves on to `seconds` after its start.
    void Seek(double seconds);
    // Kills it if its owner has gone.
    [[nodiscard]] bool IsOver();

    virtual void Apply(double seconds);
    virtual void OnKilled() {}

    Lifetime owner_;
    double duration_;
    Change change_;
    std::function<void()> complete_;
    Ease ease_ = DefaultEase;
    Playhead playhead_;
    bool inSequence_ = false;
};

// Tweens and callbacks on one time line. A tween given to it no longer plays by itself, and keeps its own
// ease: the time line has none.
class Sequence : public Tween {
public:
    explicit Sequence(Lifetime owner);

    Sequence& Append(Tween& tween);
    // Starts together with the tween appended last.
    Sequence& Join(Tween& tween);
    Sequence& AppendCallback(std::function<void()> callback);

private:
    struct Entry {
        double start;
        std::shared_ptr<Tween> tween;
    };

    Sequence& Insert(double start, Tween& tween);
    void Apply(double seconds) override;
    void OnKilled() override;

    std::vector<Entry> entries_;
    double lastAppend_ = 0;
};

namespace Tweens {

// The last update is given `to` exactly.
Tween& Value(Lifetime owner, double from, double to, float seconds, std::function<void(double)> update);
// `member` must be a part of `owner`.
Tween& Member(EngineObject& owner, float& member, float to, float seconds);
Tween& LocalMove(SceneObject& object, glm::vec3 to, float seconds);
Tween& LocalMoveX(SceneObject& object, float to, float seconds);
// By the shortest way.
Tween& LocalRotate(SceneObject& object, glm::vec3 degrees, float seconds);
Sequence& NewSequence(Lifetime owner);

}

}
