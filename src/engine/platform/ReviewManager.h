#pragma once

#include <memory>
#include <string>

namespace Orvo {

// A request to the store, to be polled until it is done.
struct ReviewOperation {
    bool isDone = false;
    // Zero for none.
    int error = 0;
    std::string reviewInfo;
};

// The store's in-app review service.
class ReviewManager {
public:
    virtual ~ReviewManager() = default;

    virtual std::shared_ptr<const ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const std::string& reviewInfo) = 0;
};

}
