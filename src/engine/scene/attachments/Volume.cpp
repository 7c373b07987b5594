/*
 * Raises the view's vignette to this volume's, so the strongest of several volumes wins.
 */
#include "engine/scene/attachments/Volume.h"

#include "engine/scene/view/SceneView.h"

#include <algorithm>

namespace Orvo {

void Volume::Show(SceneView& view, const Placement& /*placement*/) const
{
    view.vignette = std::max(view.vignette, vignette);
}

}
