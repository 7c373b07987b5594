#pragma once

#include <memory>
#include <typeinfo>

namespace Orvo {

// The base of everything that a Handle can point at: scene objects, their attachments, widgets and
// tweens. The engine owns them all, on the main thread.
class EngineObject : public std::enable_shared_from_this<EngineObject> {
public:
    EngineObject() = default;
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;
    virtual ~EngineObject() = default;

    [[nodiscard]] bool IsDestroyed() const { return destroyed_; }

    // Frees the memory of everything destroyed so far. The Engine calls it at the end of each frame.
    static void ReleaseRetired();

protected:
    // Marks the object as destroyed and keeps its memory until the end of the frame.
    void Retire();

private:
    template <typename>
    friend class Handle;

    [[noreturn]] static void ThrowGone(const std::type_info& type, bool empty);

    bool destroyed_ = false;
};

}
