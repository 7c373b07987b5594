/*
 * Turns item names into package URLs and effect or picture names into asset addresses, and fills
 * holders with instances of the prefabs found there. ShowEffect gets its prefab through a
 * callback, ShowAnimatedPicture as a return value.
 */
#include "ui/window/UIContent.h"

#include "app/DataMgr.h"
#include "ui/UIManage.h"

#include <fmt/format.h>

namespace Orvo {

namespace {

constexpr float TallInset = 80;

std::string EffectAddress(std::string_view name)
{
    return fmt::format("Assets/Art/UIEffect/{}", name);
}

}

std::string UIContent::Url(std::string_view item)
{
    return fmt::format("{}{}", UIManage::UrlRoot, item);
}

Ref<const Prefab> UIContent::LoadEffect(std::string_view name)
{
    return DataMgr::LoadGameObject<Prefab>(EffectAddress(name));
}

void UIContent::ShowEffect(Holder& holder, std::string_view name, std::function<void(SceneObject&)> adjust)
{
    // `adjust` moves into the callback because the prefab may arrive after this function's
    // parameters are gone.
    DataMgr::LoadGameObject<Prefab>(EffectAddress(name), holder,
                                    [&holder, adjust = std::move(adjust)](const Ref<const Prefab>& prefab) {
                                        if (!prefab) {
                                            return;
                                        }
                                        SceneObject& effect = SceneObject::Instantiate(prefab);
                                        holder.SetContent(effect);
                                        // The default `adjust` is empty, and calling an empty
                                        // std::function throws.
                                        if (adjust) {
                                            // Runs after SetContent, so its changes apply to an
                                            // effect already in its holder.
                                            adjust(effect);
                                        }
                                    });
}

void UIContent::ShowAnimatedPicture(Holder& holder, int pictureId)
{
    // Picture 12 is looked up as "Assets/Art/PuzzleAnim/Puzzle12".
    if (const auto prefab =
            DataMgr::LoadGameObject<Prefab>(fmt::format("Assets/Art/PuzzleAnim/Puzzle{}", pictureId))) {
        holder.SetContent(SceneObject::Instantiate(prefab));
    }
}

float UIContent::TallScreenInset()
{
    return Engine::Get().GetScreen().IsTall() ? TallInset : 0;
}

}
