/*
 * Builds the ready-made tweens and hands them to the Engine's runner. Each works through a closure
 * that turns eased progress into a value between two ends. Closures that set out from a current
 * value read it at their first call, not when they are made, so a tween late in a sequence goes on
 * from where the earlier ones left off.
 */
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"

#include <cmath>
#include <optional>

namespace Orvo::Tweens {

namespace {

constexpr float FullTurn = 360;

template <typename T, typename... Args>
T& Start(Args&&... args)
{
    const auto tween = std::make_shared<T>(std::forward<Args>(args)...);
    Engine::Get().Tweens().Start(tween);
    return *tween;
}

template <typename T, typename Progress>
T Between(const T& from, const T& to, Progress progress)
{
    // The sum can miss `to` by rounding: in floats, from 100000000 to 1, the difference rounds to
    // -100000000 and the sum would be 0.
    return progress == 1 ? to : from + (to - from) * progress;
}

// `value` is a member of `owner`, and so lives for as long as the tween plays.
template <typename T>
Tween& ChangeMember(EngineObject& owner, T& value, T to, float seconds)
{
    return Start<Tween>(owner, seconds, [&value, to, from = std::optional<T>()](float progress) mutable {
        from = from.value_or(value);
        value = Between(*from, to, progress);
    });
}

// The same angles as `degrees`, each within half a turn of `target`.
glm::vec3 Nearest(glm::vec3 degrees, glm::vec3 target)
{
    for (int axis = 0; axis < 3; ++axis) {
        // From 350 to a target of 10 the difference is 340, whose remainder is -20, so the turn
        // starts at -10 and covers 20 degrees instead of 340.
        degrees[axis] = target[axis] + std::remainder(degrees[axis] - target[axis], FullTurn);
    }
    return degrees;
}

}

Tween& Value(Lifetime owner, double from, double to, float seconds, std::function<void(double)> update)
{
    return Start<Tween>(std::move(owner), seconds, [from, to, update = std::move(update)](float progress) {
        update(Between(from, to, progress));
    });
}

Tween& Member(EngineObject& owner, float& member, float to, float seconds)
{
    return ChangeMember(owner, member, to, seconds);
}

Tween& LocalMove(SceneObject& object, glm::vec3 to, float seconds)
{
    return ChangeMember(object, object.localPosition, to, seconds);
}

Tween& LocalMoveX(SceneObject& object, float to, float seconds)
{
    // Writes x alone, so y and z stay free for others to change meanwhile.
    return ChangeMember(object, object.localPosition.x, to, seconds);
}

Tween& LocalRotate(SceneObject& object, glm::vec3 degrees, float seconds)
{
    // The start is shifted by whole turns, never the target, so the last call sets `degrees` as
    // given.
    auto turn = [&object, degrees, from = std::optional<glm::vec3>()](float progress) mutable {
        if (!from) {
            from = Nearest(object.LocalRotation(), degrees);
        }
        object.SetLocalRotation(Between(*from, degrees, progress));
    };
    return Start<Tween>(object, seconds, turn);
}

Sequence& NewSequence(Lifetime owner)
{
    return Start<Sequence>(std::move(owner));
}

}
