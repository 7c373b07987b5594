/*
 * Reads the whole descriptor when the package is built, but only the names of its images and
 * sounds. Their files are fetched through the loader by Find, which keeps the answer for later
 * calls.
 */
#include "engine/ui/package/UIPackage.h"

#include "core/Exception.h"
#include "engine/assets/JsonNode.h"
#include "engine/assets/types/Sprite.h"
#include "engine/assets/types/TextAsset.h"
#include "engine/ui/package/ComponentReader.h"

namespace Orvo {

UIPackage::UIPackage(const std::string& name, UIResourceLoader loader) : loader_(std::move(loader))
{
    const std::string file = name + ".bytes";
    const Ref<const TextAsset> text = loader_(name, ".bytes", UIResourceType::Descriptor).Get<TextAsset>();
    if (!text) {
        throw Exception(file + ": the UI package's descriptor is missing");
    }

    const JsonNode descriptor = JsonNode::Parse(text->text, file);
    for (const JsonNode& image : descriptor["images"].Items()) {
        // Only the key is given, so the entry starts without a value, and a name listed twice
        // makes one entry.
        images_.try_emplace(image.As<std::string>());
    }
    for (const JsonNode& sound : descriptor["sounds"].Items()) {
        sounds_.try_emplace(sound.As<std::string>());
    }
    components_ = ReadComponents(name, descriptor);
}

// The pointer leads into the package's own map and is good for as long as the package lives.
const WidgetSpec* UIPackage::FindComponent(std::string_view name) const
{
    const auto found = components_.find(name);
    return found == components_.end() ? nullptr : &found->second;
}

// A name that the descriptor does not list gives null without a call to the loader.
template <typename T>
Ref<const T> UIPackage::Find(Files<T>& files, std::string_view name, std::string_view extension,
                             UIResourceType type)
{
    const auto found = files.find(name);
    if (found == files.end()) {
        return nullptr;
    }
    // Tests whether there is an entry, not whether the reference in it is null, so a file that
    // came back null is not asked for again. If the loader throws, nothing is stored and the next
    // call asks anew.
    if (!found->second) {
        found->second = loader_(name, extension, type).Get<T>();
    }
    return *found->second;
}

Ref<const Sprite> UIPackage::FindImage(std::string_view name)
{
    return Find(images_, name, ".png", UIResourceType::Sprite);
}

Ref<const AudioClip> UIPackage::FindSound(std::string_view name)
{
    return Find(sounds_, name, ".wav", UIResourceType::Sound);
}

}
