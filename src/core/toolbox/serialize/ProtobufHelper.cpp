#include "core/toolbox/serialize/ProtobufHelper.h"

#include "core/text/ByteHelper.h"

#include <google/protobuf/message_lite.h>

#include <utility>

namespace Orvo {

namespace {

using google::protobuf::MessageLite;

[[noreturn]] void Fail(const char* action, const Type& type)
{
    throw SerializationException(std::string{action} + type.FullName());
}

// A dynamic_cast costs as much as encoding a small message, and messages of one class come in runs.
bool IsProtoObject(const Object& object)
{
    thread_local const std::type_info* lastConfirmed = nullptr;
    if (&typeid(object) != lastConfirmed && dynamic_cast<const ProtoObject*>(&object)) {
        lastConfirmed = &typeid(object);
    }
    return &typeid(object) == lastConfirmed;
}

const MessageLite& MessageOf(const Object& object)
{
    const auto* proto = IsProtoObject(object) ? static_cast<const ProtoObject*>(&object) : nullptr;
    // The library aborts on a message that lacks a required field.
    if (!proto || !proto->Message().IsInitialized()) {
        Fail("cannot serialize ", Type{typeid(object)});
    }
    return proto->Message();
}

template <class Parse>
Ref<Object> Read(const Type& type, Parse parse)
{
    Ref<Object> object = type.CanCreate() ? type.CreateInstance() : nullptr;
    if (!object || !IsProtoObject(*object)) {
        Fail("cannot deserialize ", type);
    }
    auto& proto = static_cast<ProtoObject&>(*object);
    if (!parse(proto.Message())) {
        Fail("malformed data for ", type);
    }
    proto.EndInit();
    return object;
}

}

void ProtobufHelper::Init()
{
    GOOGLE_PROTOBUF_VERIFY_VERSION;
}

std::vector<uint8_t> ProtobufHelper::Serialize(const Object& message)
{
    std::vector<uint8_t> bytes;
    Serialize(message, bytes, 0);
    return bytes;
}

void ProtobufHelper::Serialize(const Object& message, std::vector<uint8_t>& bytes, size_t position)
{
    const MessageLite& body = MessageOf(message);
    const size_t size = body.ByteSizeLong();
    if (!std::in_range<int>(size)) {
        Fail("cannot serialize ", Type{typeid(message)});
    }
    bytes.resize(position + size);
    if (size > 0) {
        body.SerializeWithCachedSizesToArray(bytes.data() + position);
    }
}

void ProtobufHelper::Serialize(const Object& message, std::ostream& stream)
{
    if (!MessageOf(message).SerializeToOstream(&stream)) {
        Fail("cannot write ", Type{typeid(message)});
    }
}

Ref<Object> ProtobufHelper::Deserialize(const Type& type, std::span<const uint8_t> bytes)
{
    return Read(type, [bytes](MessageLite& body) {
        return std::in_range<int>(bytes.size()) &&
               body.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
    });
}

Ref<Object> ProtobufHelper::Deserialize(const Type& type, std::span<const uint8_t> bytes, int index,
                                        int count)
{
    return Deserialize(type, ByteHelper::Slice(bytes, index, count));
}

Ref<Object> ProtobufHelper::Deserialize(const Type& type, std::istream& stream)
{
    return Read(type, [&stream](MessageLite& body) { return body.ParseFromIstream(&stream); });
}

}
