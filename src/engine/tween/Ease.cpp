#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Orvo {

namespace {

// Makes the back eases overshoot by a tenth.
constexpr float Overshoot = 1.70158f;

float InBack(float time)
{
    return time * time * ((Overshoot + 1) * time - Overshoot);
}

// A ball dropped from 0 onto 1, which keeps half its speed at each of three bounces. Time is counted in
// lengths of the first fall.
float OutBounce(float time)
{
    constexpr float Falls = 2.75f;
    float sinceApex = time * Falls;
    float speed = 1;
    while (sinceApex > speed && speed > 0.125f) {
        sinceApex -= speed * 1.5f;
        speed /= 2;
    }
    return 1 - speed * speed + sinceApex * sinceApex;
}

}

float Evaluate(Ease ease, float time)
{
    if (time <= 0) {
        return 0;
    }
    if (time >= 1) {
        return 1;
    }
    const float left = 1 - time;
    switch (ease) {
    case Ease::Linear:
        return time;
    case Ease::InQuad:
        return time * time;
    case Ease::OutQuad:
        return 1 - left * left;
    case Ease::InOutQuad:
        return time < left ? 2 * time * time : 1 - 2 * left * left;
    case Ease::InOutSine:
        return (1 - std::cos(time * std::numbers::pi_v<float>)) / 2;
    case Ease::InBack:
        return InBack(time);
    case Ease::OutBack:
        return 1 - InBack(left);
    case Ease::OutBounce:
        return OutBounce(time);
    case Ease::Step:
        break;
    }
    return 0;
}

}
