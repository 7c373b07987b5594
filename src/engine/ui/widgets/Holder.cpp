/*
 * Has the scene graph lend it one scene object and draw it in the holder's place.
 */
#include "engine/ui/widgets/Holder.h"

#include "engine/Engine.h"
#include "engine/scene/SceneGraph.h"

namespace Orvo {

void Holder::SetContent(SceneObject& object)
{
    // Without this, setting the present content again would destroy it.
    if (content_ == Handle<SceneObject>(object)) {
        return;
    }
    Engine::Get().Scenes().Lend(object);
    DestroyContent();
    content_ = object;
    // A destroyed holder destroys what it is given at once.
    if (IsDestroyed()) {
        DestroyContent();
    }
}

void Holder::DestroyContent()
{
    if (content_) {
        content_->Destroy();
    }
}

void Holder::DrawContent(DrawList& list, const DrawContext& context)
{
    if (content_) {
        Engine::Get().Scenes().DrawLent(*content_, list, context);
    }
}

}
