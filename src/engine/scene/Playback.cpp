/*
 * Puts a playback on the scene graph's list, where scheduled_ keeps a second Resume from adding it
 * twice.
 */
#include "engine/scene/Playback.h"

#include "engine/Engine.h"
#include "engine/scene/SceneGraph.h"

namespace Orvo {

void Playback::Rewind(Attachment& self)
{
    playhead_.Start();
    Resume(self);
}

void Playback::Resume(Attachment& self)
{
    if (!scheduled_) {
        scheduled_ = true;
        Engine::Get().Scenes().playing_.push_back({self, this});
    }
}

}
