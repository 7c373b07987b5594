#pragma once

namespace Orvo {

// How a sprite's pixels reach the screen.
enum class Material { Plain, Silhouette, Additive, Dissolve };

}
