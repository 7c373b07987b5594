#pragma once

#include "engine/tween/Playhead.h"

namespace Orvo {

class Attachment;

// The part of an attachment that changes with time. The scene graph visits it only while it plays and its
// object is active.
class Playback {
public:
    virtual ~Playback() = default;

protected:
    // Both take the attachment that this is a part of.
    void Rewind(Attachment& self);
    void Resume(Attachment& self);

    [[nodiscard]] double Seconds() const { return playhead_.Seconds(); }

private:
    friend class SceneGraph;

    // Follows the playhead. False once there is nothing more to play.
    virtual bool Step() = 0;

    Playhead playhead_;
    bool scheduled_ = false;
};

}
