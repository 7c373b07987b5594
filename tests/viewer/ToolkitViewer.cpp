// Shows the UI package of the test content in a window, to be looked at and clicked.

#include "engine/backend/desktop/DesktopBackend.h"
#include "engine/ui/ToolkitContent.h"
#include "engine/ui/motion/TypingEffect.h"
#include "support/TemporaryFolder.h"

#include <iostream>

namespace Orvo {

namespace {

constexpr int ItemCount = 30;
constexpr float SecondsPerCharacter = 0.2f;

void OpenDialog()
{
    Panel& dialog = ToolkitContent::Open("Dialog");
    dialog.GetTransition("show").Play();
    // Found through the dialog's parent, not inside the dialog, so the dialog needs a parent with
    // a "mute" in it.
    dialog.Child("hole").position = dialog.Parent()->Child("mute").position;
    // The dialog is disposed in the callback of the reversed transition, not in the click itself,
    // so it is still there while the closing plays.
    dialog.Child("close").SetOnClick(
        [&dialog] { dialog.GetTransition("show").PlayReverse([&dialog] { dialog.Dispose(); }); });

    TypingEffect typing(dialog.Child<TextField>("title"));
    typing.Start();
    typing.PrintAll(SecondsPerCharacter);
}

void OpenGallery()
{
    Panel& gallery = ToolkitContent::Open("Gallery");
    gallery.Child("push").SetOnClick(OpenDialog);
    gallery.Child("mute").SetOnClick(
        [&toggle = gallery.Child<Button>("toggle")] { toggle.grayed = !toggle.grayed; });
    gallery.Child<Holder>("holder").SetContent(ToolkitContent::MakeDisc());

    for (const char* name : {"row", "column", "grid"}) {
        auto& list = gallery.Child<ListView>(name);
        // The renderer ignores the index, so the items are all set up alike. It is in place before
        // Fill is called, and a click on an item disposes that item alone.
        list.itemRenderer = [](int, Panel& item) {
            item.Child<Holder>("holder").SetContent(ToolkitContent::MakeDisc());
            item.SetOnClick([&item] { item.Dispose(); });
        };
        ToolkitContent::Fill(list, ItemCount);
    }

    std::string story;
    // Thirty times 19 characters gives a text of 570.
    for (int line = 0; line < ItemCount; ++line) {
        story += "A text that grows. ";
    }
    gallery.Child<TextField>("story").SetText(story);
}

}

}

int main()
{
    using namespace Orvo;
    try {
        // The order matters: locals are destroyed in reverse, so the engine goes before the
        // backend it was given, and the folder is removed last.
        const TemporaryFolder data;
        DesktopBackend backend("UI toolkit", Screen(), data.Path());
        Engine engine(backend, ORVO_TEST_CONTENT);
        ToolkitContent::SetUp(engine);
        OpenGallery();
        return engine.Run();
    } catch (const std::exception& fault) {
        std::cerr << fault.what() << '\n';
        return EXIT_FAILURE;
    }
}
