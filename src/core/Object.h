#pragma once

#include <memory>
#include <string>

namespace Orvo {

// The root of everything that the framework makes by type, pools or passes around untyped. Objects
// are owned through Ref.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;

    [[nodiscard]] virtual std::string ToString() const { return {}; }
};

// Initialisation in two phases, around the filling of an object from data.
class ISupportInitialize {
public:
    virtual ~ISupportInitialize() = default;

    virtual void BeginInit() = 0;
    virtual void EndInit() = 0;
};

// An object whose life ends with Dispose, however long its memory is still held.
class DisposeObject : public Object, public ISupportInitialize {
public:
    virtual void Dispose() {}
    void BeginInit() override {}
    void EndInit() override {}
};

}
