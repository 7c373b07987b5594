#pragma once

#include "engine/ui/ToolkitContent.h"
#include "playtest/Driver.h"
#include "support/ConsoleCapture.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <optional>

namespace Orvo {

// Shows the gallery of the test UI package, and fails on any error in the log that the test did not expect.
class ToolkitTest : public testing::Test {
protected:
    void SetUp() override { Start({}); }

    void Start(Screen screen)
    {
        driver.reset();
        driver.emplace(ScriptedOptions{.dataFolder = data.Path(), .screen = screen}, ORVO_TEST_CONTENT,
                       ToolkitContent::SetUp);
        gallery = ToolkitContent::Open("Gallery");
    }

    [[nodiscard]] Stage& Ui() { return driver->GetEngine().Ui(); }
    [[nodiscard]] Rect RectOf(std::string_view path) { return driver->Get(path).rect; }

    template <typename T = Widget>
    [[nodiscard]] T& At(std::string_view path)
    {
        return dynamic_cast<T&>(driver->Find(path));
    }

    // Delivers one event, in a frame of its own.
    void Send(InputEvent::Kind kind, glm::vec2 point, float notches = 0)
    {
        driver->GetBackend().Inject({kind, point, notches});
        driver->RunFrame();
    }

    ConsoleCapture console;
    TemporaryFolder data;
    std::optional<Driver> driver;
    Handle<Panel> gallery;
};

}
