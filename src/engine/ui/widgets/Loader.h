#pragma once

#include "core/Ref.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/widgets/Image.h"

#include <string_view>

namespace Orvo {

// An image whose picture the code chooses.
class Loader : public Image {
public:
    [[nodiscard]] const std::string& Url() const;
    // "ui://<package>/<image>". An empty URL shows nothing, and so does an unknown one, with a warning.
    void SetUrl(std::string_view url);
    void SetSprite(Ref<const Sprite> sprite);
};

}
