#pragma once

#include "core/async/OrvoTask.h"
#include "core/entity/Entity.h"
#include "engine/platform/ReviewManager.h"

#include <memory>

namespace Orvo {

// Runs the store's review flow. A component of the client scene. The flow never marks the app as rated.
class AppRatingComponent : public Entity, public IAwake<> {
public:
    static inline Ref<AppRatingComponent> Instance;

    void Awake();
    void RateAndReview();
    void OpenWriteRateReview();
    OrvoTask<> LaunchReview();

private:
    OrvoTask<> WaitUntilDone(std::shared_ptr<const ReviewOperation> operation);

    std::unique_ptr<ReviewManager> reviewManager;
};

}
