#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Orvo {

// What a receive got. The other operations of a WebSocket leave it empty.
struct WebSocketReceiveResult {
    size_t count = 0;
    bool endOfMessage = false;
    bool isClose = false;
};

// Awaits one operation of a WebSocket, from a coroutine that nothing awaits in its turn. The operation
// owns the suspended coroutine: if it is dropped, because its socket was aborted or its loop destroyed,
// the coroutine ends quietly.
//
// A pending OrvoTask would not do here. It is tied to its thread, and a service that was never removed
// is destroyed by the main thread, after the network thread has gone.
class [[nodiscard]] SocketWait {
public:
    using Completion = std::function<void(std::exception_ptr fault, WebSocketReceiveResult result)>;

    // `start` must not call the completion itself.
    explicit SocketWait(std::function<void(Completion)> start) : start_(std::move(start)) {}

    [[nodiscard]] bool await_ready() const { return false; }

    void await_suspend(std::coroutine_handle<> frame)
    {
        const auto owner = std::make_shared<FrameOwner>();
        start_([this, owner](std::exception_ptr fault, WebSocketReceiveResult result) {
            fault_ = std::move(fault);
            result_ = result;
            std::exchange(owner->frame, {}).resume();
        });
        // Only now, since the coroutine goes on if the start throws.
        owner->frame = frame;
    }

    WebSocketReceiveResult await_resume() const
    {
        if (fault_) {
            std::rethrow_exception(fault_);
        }
        return result_;
    }

private:
    struct FrameOwner {
        std::coroutine_handle<> frame;

        ~FrameOwner()
        {
            if (frame) {
                frame.destroy();
            }
        }
    };

    std::function<void(Completion)> start_;
    std::exception_ptr fault_;
    WebSocketReceiveResult result_;
};

}
