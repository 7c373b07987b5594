/*
 * Passes the renderer to the view, which has friend access to its Draw.
 */
#include "engine/scene/renderers/Renderer.h"

#include "engine/scene/view/SceneView.h"

namespace Orvo {

void Renderer::Show(SceneView& view, const Placement& placement) const
{
    view.Add(*this, placement);
}

}
