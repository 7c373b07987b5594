#pragma once

#include <memory>
#include <vector>

namespace Orvo {

class Tween;

// The tweens that play by themselves. Owned by the Engine, which steps it once a frame.
class TweenRunner {
public:
    void Start(std::shared_ptr<Tween> tween);
    void Update(float seconds);

    // Those that ended or lost their owner are counted until the next update.
    [[nodiscard]] int Count() const { return static_cast<int>(tweens_.size()); }

private:
    std::vector<std::shared_ptr<Tween>> tweens_;
};

}
