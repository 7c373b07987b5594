/*
 * Builds the scene, camera and package that the toolkit needs, and offers short ways to open
 * windows and fill lists. SetUp runs once per engine; after it, the other functions reach that
 * engine through Engine::Get. File requests from the UI package come back through LoadFile, which
 * turns a name and extension into an address in the default package.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/assets/PackageManager.h"
#include "engine/assets/types/Sprite.h"
#include "engine/assets/types/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/attachments/Camera.h"
#include "engine/ui/Stage.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Holder.h"
#include "engine/ui/widgets/ListView.h"

// Sets an engine up to show the UI package of the test content, for the toolkit's tests and its viewer.
namespace Orvo::ToolkitContent {

inline constexpr std::string_view PackageName = "UIMainPackage";

inline AssetHandle LoadFile(std::string_view name, std::string_view extension, UIResourceType type)
{
    Package& package = *Engine::Get().Packages().defaultPackage;
    const std::string file = std::string(name).append(extension);
    if (type == UIResourceType::Descriptor) {
        return package.Load<TextAsset>("Assets/Art/UIPackage/" + file);
    }
    const std::string address = "Assets/Art/UIResource/" + file;
    return type == UIResourceType::Sprite ? package.Load<Sprite>(address) : package.Load<AudioClip>(address);
}

inline void SetUp(Engine& engine)
{
    // The default package must be open before AddPackage below, because the UI package asks
    // LoadFile for its descriptor at once, and LoadFile reads from the default package.
    engine.Packages().defaultPackage = engine.Packages().CreatePackage("DefaultPackage");
    engine.Packages().defaultPackage->Open();
    engine.Scenes().LoadScene("Toolkit");
    engine.Scenes().MainCamera()->stack.emplace_back(engine.Ui().StageCamera());
    engine.Ui().SetDesignResolution(750, 1334);
    engine.Ui().AddPackage(std::string(PackageName), LoadFile);
}

// Makes a new window on each call, so opening a component twice puts two of them on the stage, the
// later one added last.
inline Panel& Open(std::string_view component)
{
    Stage& stage = Engine::Get().Ui();
    Panel& window = *stage.CreateObject(PackageName, component).As<Panel>();
    window.MakeFullScreen();
    stage.Root().AddChild(window);
    return window;
}

inline SceneObject& MakeDisc()
{
    return SceneObject::Instantiate(
        Engine::Get().Packages().defaultPackage->Load<Prefab>("Assets/Art/Toolkit/Disc").Get<Prefab>());
}

// Each item shows its index.
inline void Fill(ListView& list, int count)
{
    // Empties the list first, so that a second Fill replaces the items and reuses the pooled ones.
    list.RemoveChildrenToPool();
    for (int index = 0; index < count; ++index) {
        // The cast throws if the list's item component is not a button.
        dynamic_cast<Button&>(list.AddItemFromPool()).SetTitle(std::to_string(index));
    }
}

}
