/*
 * Counts live entities, scene objects and heap bytes, and compares two such counts so that a leak
 * shows up as growth.
 */
#include "soak/play/Census.h"

#include "app/DataMgr.h"
#include "app/sound/SoundManage.h"
#include "core/entity/Root.h"
#include "engine/assets/types/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "playtest/GameDriver.h"
#include "soak/Require.h"

#include <malloc.h>
#include <sanitizer/allocator_interface.h>

namespace Orvo {

namespace {

// AddressSanitizer replaces malloc, so glibc's counters would miss its blocks. In other builds
// uordblks leaves out the large blocks that malloc maps separately, and hblkhd adds them.
int64_t HeapBytes()
{
#if __has_feature(address_sanitizer)
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const auto heap = mallinfo2();
    return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

template <Asset T>
void LoadAll(Package& package)
{
    for (const std::string& address : package.Addresses(T::AssetType)) {
        package.Load<T>(address);
    }
}

}

Census Census::Take(GameDriver& game)
{
    LoadAll<Sprite>(*DataMgr::defaultPackage);
    LoadAll<Prefab>(*DataMgr::defaultPackage);
    return {.entities = static_cast<int64_t>(Root::Instance->Count()),
            .objects = game.ObjectCount() - std::ssize(SoundManage::Instance->abSounds),
            .bytes = HeapBytes()};
}

// Equal or smaller counts pass, and only the heap has a margin: with 1000 bytes before and 100 to
// spare, 1100 passes and 1101 throws.
void Census::RequireNoGrowthSince(const Census& earlier, int64_t spareBytes) const
{
    Require(entities <= earlier.entities, "the entities grew from {} to {}", earlier.entities, entities);
    Require(objects <= earlier.objects, "the objects grew from {} to {}", earlier.objects, objects);
    Require(bytes <= earlier.bytes + spareBytes, "the heap grew from {} to {} bytes", earlier.bytes, bytes);
}

}
