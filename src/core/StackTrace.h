#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Orvo {

// The return addresses of a call stack. Taking one is cheap; names and lines are looked up only by
// ToString. Any thread may use it.
class StackTrace {
public:
    // The stack from the calling function outwards, less its `skip` innermost frames.
    [[nodiscard]] static StackTrace Capture(size_t skip = 0);

    // One line for each frame, innermost first.
    [[nodiscard]] std::string ToString() const;

private:
    std::vector<const void*> frames_;
};

}
