#pragma once

#include "support/LogCapture.h"
#include "support/VirtualWorld.h"

#include <gmock/gmock.h>

namespace Orvo {

// Runs each test in a World of its own on a virtual clock. A test takes the errors that it expects
// from `log`; any that is left fails it.
class WorldFixture : public testing::Test, public VirtualWorld {
protected:
    WorldFixture() { Open(log); }

    ~WorldFixture() override
    {
        World::Close();
        EXPECT_THAT(log->Take(LogCapture::Level::Error), testing::IsEmpty());
    }

    static Scene& ProcessScene() { return *Root::Instance->Scene; }

    std::shared_ptr<LogCapture> log = std::make_shared<LogCapture>();
};

}
