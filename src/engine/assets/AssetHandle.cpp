/*
 * Counts the claims on a slot and empties the slot when the last one is released.
 */
#include "engine/assets/AssetHandle.h"

#include <utility>

namespace Orvo {

AssetHandle::AssetHandle(std::shared_ptr<Slot> slot) : claim_(std::make_shared<Claim>(std::move(slot)))
{
    ++claim_->slot->claims;
}

void AssetHandle::Release()
{
    // Empties the Claim that all copies share, so a second Release through any copy does nothing.
    const std::shared_ptr<Slot> slot = claim_ ? std::exchange(claim_->slot, nullptr) : nullptr;
    if (slot && --slot->claims == 0) {
        slot->asset = nullptr;
    }
}

std::shared_ptr<const void> AssetHandle::Find(std::type_index type) const
{
    return claim_ && claim_->slot && claim_->slot->type == type ? claim_->slot->asset : nullptr;
}

}
