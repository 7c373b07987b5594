#pragma once

#include "engine/platform/Console.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

namespace Orvo {

// Keeps the engine's console quiet while it lives. A test takes the errors that it expects; any that is left
// at the end fails it.
class ConsoleCapture {
public:
    ConsoleCapture()
    {
        Console::Get().SetSink([this](Console::Severity severity, std::string_view line) {
            (severity == Console::Severity::Error ? errors_ : lines_).emplace_back(line);
        });
    }

    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    ~ConsoleCapture()
    {
        Console::Get().SetSink({});
        EXPECT_THAT(errors_, testing::IsEmpty());
    }

    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }
    // Warnings and plain lines.
    std::vector<std::string> TakeLines() { return std::exchange(lines_, {}); }

private:
    std::vector<std::string> errors_;
    std::vector<std::string> lines_;
};

}
