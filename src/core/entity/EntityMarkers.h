#pragma once

// Empty bases with which an entity class says what systems it has.
namespace Orvo {

// These only declare: the event system finds systems by the entity's type.
template <class... Args>
struct IAwake {};
struct IUpdate {};
struct ILateUpdate {};
struct ILoad {};
struct IDeserialize {};
struct ITransfer {};

// Without these, the systems of the same name do not run.
struct IDestroy {};
struct IAddComponent {};
struct IGetComponent {};

// The entity is part of its parent's stored data.
struct ISerializeToEntity {};

}
