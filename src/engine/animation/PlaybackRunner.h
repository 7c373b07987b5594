#pragma once

#include "engine/base/Handle.h"

#include <vector>

namespace Orvo {

class Playback;

// The playbacks that are running. Owned by the Engine, which steps it once a frame.
class PlaybackRunner {
public:
    // Adding one that is there already does nothing.
    void Add(EngineObject& owner, Playback& playback);
    void Update(float seconds);

private:
    struct Entry {
        Handle<EngineObject> owner;
        // Valid for as long as the owner is.
        Playback* playback;
    };

    std::vector<Entry> entries_;
};

}
