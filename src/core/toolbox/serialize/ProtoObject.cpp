#include "core/toolbox/serialize/ProtoObject.h"

#include "core/toolbox/serialize/SerializeHelper.h"

namespace Orvo {

Ref<Object> ProtoObject::Clone() const
{
    return SerializeHelper::Deserialize(GetType(), SerializeHelper::Serialize(*this));
}

}
