#pragma once

#include <exception>
#include <functional>
#include <vector>

namespace Orvo {

// The receivers of faults that nobody awaits. It is filled at start-up, on the main thread.
class ExceptionHandlerList {
public:
    void Add(std::function<void(std::exception_ptr)> handler);
    void Clear();

    // Calls every receiver in order. With none, the fault is logged.
    void Invoke(std::exception_ptr fault) const noexcept;

private:
    std::vector<std::function<void(std::exception_ptr)>> handlers_;
};

}
