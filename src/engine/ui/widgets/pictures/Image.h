#pragma once

#include "core/Ref.h"
#include "engine/assets/types/Sprite.h"
#include "engine/ui/Widget.h"
#include "engine/ui/package/WidgetSpec.h"

#include <string_view>

namespace Orvo {

// Draws a sprite: whole, sliced in nine, or filled in part.
class Image : public Widget {
public:
    Image(Stage& stage, const WidgetSpec& spec);

    // Empty when the picture was not given by URL.
    [[nodiscard]] const std::string& Url() const { return url_; }
    // "ui://<package>/<image>". An empty URL shows nothing, and so does an unknown one, with a warning.
    void SetUrl(std::string_view url);

    float fillAmount = 1;

protected:
    void SetSprite(Ref<const Sprite> sprite);

private:
    void DrawContent(DrawList& list, const DrawContext& context) override;

    std::string url_;
    Ref<const Sprite> sprite_;
    Color color_;
    ImageStyle style_;
};

}
