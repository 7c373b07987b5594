#pragma once

#include "engine/Engine.h"
#include "engine/assets/PackageManager.h"
#include "engine/backend/scripted/ScriptedBackend.h"
#include "support/ConsoleCapture.h"
#include "support/TemporaryFolder.h"

namespace Orvo {

// Runs each test on a real Engine, with the scripted backend and both packages of the test content open. No
// scene is loaded. A test takes the errors that it expects from `console`; any that is left fails it.
template <std::derived_from<ScriptedBackend> TestBackend>
class BasicEngineFixture : public testing::Test {
protected:
    BasicEngineFixture()
    {
        package->Open();
        engine.Packages().defaultPackage = package;
    }

    void RunFrames(int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            engine.RunFrame();
        }
    }

    template <Asset T>
    [[nodiscard]] Ref<const T> Load(std::string_view address)
    {
        return package->Load<T>(address).template Get<T>();
    }

    [[nodiscard]] const DrawList& Draw()
    {
        return engine.BuildDrawList({engine.GetScreen().width, engine.GetScreen().height});
    }

    ConsoleCapture console;
    TemporaryFolder data;
    TestBackend backend{{.dataFolder = data.Path()}};
    Engine engine{backend, ORVO_TEST_CONTENT};
    Ref<Package> package = engine.Packages().CreatePackage("DefaultPackage");
};

using EngineFixture = BasicEngineFixture<ScriptedBackend>;

}
