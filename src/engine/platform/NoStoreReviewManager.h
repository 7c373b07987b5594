#pragma once

#include "engine/platform/ReviewManager.h"

namespace Orvo {

// The review service of a machine without a store: every request ends at once with an error.
class NoStoreReviewManager final : public ReviewManager {
public:
    static constexpr int StoreNotFound = -1;

    std::shared_ptr<const ReviewOperation> RequestReviewFlow() override
    {
        return std::make_shared<ReviewOperation>(ReviewOperation{.isDone = true, .error = StoreNotFound});
    }

    std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const std::string& /*reviewInfo*/) override
    {
        return RequestReviewFlow();
    }
};

}
