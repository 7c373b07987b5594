#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/ui/package/UIResourceLoader.h"
#include "engine/ui/package/WidgetSpec.h"

namespace Orvo {

struct Sprite;

// The components of one UI package, and its images and sounds, each asked of the loader once, on first
// need. Owned by the Stage.
class UIPackage {
public:
    // Throws when the descriptor is missing or malformed.
    UIPackage(const std::string& name, UIResourceLoader loader);

    // Each is null when there is none such.
    [[nodiscard]] const WidgetSpec* FindComponent(std::string_view name) const;
    [[nodiscard]] Ref<const Sprite> FindImage(std::string_view name);
    [[nodiscard]] Ref<const AudioClip> FindSound(std::string_view name);

private:
    // An entry is empty until the loader has been asked for it.
    template <typename T>
    using Files = std::map<std::string, std::optional<Ref<const T>>, std::less<>>;

    template <typename T>
    Ref<const T> Find(Files<T>& files, std::string_view name, std::string_view extension,
                      UIResourceType type);

    UIResourceLoader loader_;
    std::map<std::string, WidgetSpec, std::less<>> components_;
    Files<Sprite> images_;
    Files<AudioClip> sounds_;
};

}
