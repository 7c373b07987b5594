#include "core/StackTrace.h"

#include <boost/stacktrace.hpp>
#include <fmt/core.h>

#include <algorithm>

namespace Orvo {

namespace {
constexpr size_t MaxDepth = 64;
}

[[gnu::noinline]] StackTrace StackTrace::Capture(size_t skip)
{
    StackTrace trace;
    // How many frames the library adds depends on inlining, so the caller is found by its address.
    const void* caller = __builtin_return_address(0);
    for (const boost::stacktrace::frame& frame : boost::stacktrace::stacktrace(0, MaxDepth)) {
        if (!trace.frames_.empty() || frame.address() == caller) {
            trace.frames_.push_back(frame.address());
        }
    }
    trace.frames_.erase(trace.frames_.begin(), trace.frames_.begin() + std::min(skip, trace.frames_.size()));
    return trace;
}

std::string StackTrace::ToString() const
{
    std::string text;
    for (const void* address : frames_) {
        // A return address may already belong to the next line; the byte before it is in the call.
        const boost::stacktrace::frame call{static_cast<const char*>(address) - 1};
        text += fmt::format("{}   at {}", text.empty() ? "" : "\n", boost::stacktrace::to_string(call));
    }
    return text;
}

}
