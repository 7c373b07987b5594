#pragma once

#include "core/Ref.h"
#include "engine/base/Color.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/package/Anchor.h"
#include "engine/ui/package/ButtonCondition.h"

#include <glm/vec4.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Orvo {

struct TransitionSpec;

enum class WidgetType { Panel, Button, List, Image, Loader, Text, Shade, Holder };
enum class ListLayout { Column, Grid, Row };
enum class ImageFit { Stretch, Contain, Cover };
enum class ImageFill { None, Horizontal, Radial };

struct ListSpec {
    std::string itemUrl;
    ListLayout layout = ListLayout::Column;
    glm::vec2 gap{0};
    // Left, top, right, bottom.
    glm::vec4 padding{0};
};

struct ImageStyle {
    bool additive = false;
    bool flipX = false;
    ImageFit fit = ImageFit::Stretch;
    ImageFill fill = ImageFill::None;
};

// A widget as a UI package describes it: checked, with every copy of a component written out, and so cheap
// to build. docs/asset-formats.md explains the members. Its package owns it.
struct WidgetSpec {
    WidgetType type = WidgetType::Panel;
    std::string name;
    glm::vec2 position{0};
    std::optional<glm::vec2> size;
    // The size that the parent had where this widget was placed in it.
    glm::vec2 parentSize{0};
    glm::vec2 tallOffset{0};
    Anchor anchor;
    glm::vec2 scale{1};
    glm::vec2 pivot{0.5f};
    float rotation = 0;
    float alpha = 1;
    bool visible = true;
    bool touchable = true;
    ButtonCondition when;

    // Of panels, buttons and lists.
    std::vector<WidgetSpec> children;
    std::map<std::string, Ref<const TransitionSpec>> transitions;
    bool clip = false;
    bool opaque = false;
    bool scroll = false;
    ListSpec list;

    // Of buttons.
    std::optional<std::string> title;
    std::optional<std::string> iconUrl;
    std::string soundUrl;
    bool toggle = false;

    // Of images, loaders and shades.
    std::string imageUrl;
    Color color;
    ImageStyle imageStyle;
    float fillAmount = 1;
    std::string hole;

    // Of text fields.
    std::string text;
    TextStyle textStyle;
    bool grow = false;
};

}
