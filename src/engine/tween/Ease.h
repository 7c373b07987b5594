#pragma once

namespace Orvo {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, InBack, OutBack, OutBounce, Step };

inline constexpr Ease DefaultEase = Ease::OutQuad;

// The progress at `time`, which runs from 0 to 1.
[[nodiscard]] float Evaluate(Ease ease, float time);

}
