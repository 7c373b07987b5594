#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/Holder.h"

#include <functional>
#include <string>
#include <string_view>

namespace Orvo {

// What windows show beside their layouts: the UI package's items by URL, and scene objects in holders.
namespace UIContent {

[[nodiscard]] std::string Url(std::string_view item);

// A template under "Assets/Art/UIEffect/", or null.
[[nodiscard]] Ref<const Prefab> LoadEffect(std::string_view name);

// Puts an instance of that template into the holder when it arrives, and lets `adjust` set it up first.
// Without the template the holder stays empty.
void ShowEffect(Holder& holder, std::string_view name, std::function<void(SceneObject&)> adjust = {});

// Without an animated form of that picture the holder stays empty.
void ShowAnimatedPicture(Holder& holder, int pictureId);

// The extra height that bars take on this screen, which only a tall one has to give.
[[nodiscard]] float TallScreenInset();

}

}
