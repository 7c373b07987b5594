#pragma once

#include "core/reflection/Type.h"

namespace google::protobuf {
class MessageLite;
}

namespace Orvo {

// An object that SerializeHelper can write and read. Classes derive from it through ProtoMessage.
class ProtoObject : public Object, public ISupportInitialize {
public:
    // Only EndInit is called by the framework: after each deserialisation.
    void BeginInit() override {}
    void EndInit() override {}
    virtual void AfterEndInit() {}

    // A copy by way of the encoding, so it has been through EndInit.
    [[nodiscard]] Ref<Object> Clone() const;

    [[nodiscard]] virtual Type GetType() const = 0;
    [[nodiscard]] virtual google::protobuf::MessageLite& Message() = 0;
    [[nodiscard]] virtual const google::protobuf::MessageLite& Message() const = 0;
};

// Gives the class `Self` the fields of a message that protoc generated:
// `class Ping : public ProtoMessage<Ping, PingBody> {};`
template <class Self, class Body>
class ProtoMessage : public ProtoObject {
public:
    Body body;

    [[nodiscard]] Type GetType() const final { return Type::Of<Self>(); }
    [[nodiscard]] google::protobuf::MessageLite& Message() final { return body; }
    [[nodiscard]] const google::protobuf::MessageLite& Message() const final { return body; }
};

}
