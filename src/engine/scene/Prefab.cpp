/*
 * Reads a template's JSON into one constant description tree, from which objects are later built.
 */
#include "engine/scene/Prefab.h"

#include "engine/assets/Package.h"
#include "engine/scene/templates/ObjectDescription.h"

namespace Orvo {

Prefab Prefab::Read(const AssetSource& source)
{
    Prefab prefab;
    prefab.root_ = MakeRef<const ObjectDescription>(ObjectDescription::Read(source.Json(), source.Owner()));
    return prefab;
}

}
