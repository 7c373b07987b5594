#pragma once

#include "engine/ui/widgets/pictures/Image.h"

namespace Orvo {

// An image whose picture the code chooses, by URL or as a sprite.
class Loader : public Image {
public:
    using Image::Image;
    using Image::SetSprite;
};

}
