#pragma once

#include "engine/base/Handle.h"

#include <cstdint>

namespace Orvo {

class Stage;

// Something of a panel's that moves by itself. The stage visits it only while it runs, and first in the
// frame after the one in which it started. The panel owns it.
class Motion : public EngineObject {
protected:
    explicit Motion(Stage& stage) : stage_(stage) {}

    void Start();
    void Halt() { running_ = false; }
    [[nodiscard]] bool IsRunning() const { return running_ && !IsDestroyed(); }

    virtual void Step(float seconds) = 0;

private:
    friend class Panel;
    friend class Stage;

    void Advance(float seconds);
    // True when the stage is to forget it until it starts again.
    bool LeaveStageIfIdle();

    Stage& stage_;
    int64_t startFrame_ = 0;
    bool running_ = false;
    bool onStage_ = false;
};

}
