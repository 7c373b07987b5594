/*
 * Runs the review flow as a coroutine that first requests the review information and then launches
 * the review with it. Both public requests start it without waiting for the result.
 */
#include "app/rating/AppRatingComponent.h"

#include "core/time/TimerComponent.h"
#include "engine/Engine.h"

namespace Orvo {

void AppRatingComponent::Awake()
{
    Instance = *this;
}

void AppRatingComponent::RateAndReview()
{
    LaunchReview().Coroutine();
}

void AppRatingComponent::OpenWriteRateReview()
{
    LaunchReview().Coroutine();
}

OrvoTask<> AppRatingComponent::LaunchReview()
{
    if (!reviewManager) {
        reviewManager = Engine::Get().CreateReviewManager();
    }

    const auto request = reviewManager->RequestReviewFlow();
    co_await WaitUntilDone(request);
    // On an error the flow ends quietly and no review is launched.
    if (request->error == 0) {
        co_await WaitUntilDone(reviewManager->LaunchReviewFlow(request->reviewInfo));
    }
}

// Checks once a frame. The pointer is taken by value so that the operation outlives the
// suspensions.
OrvoTask<> AppRatingComponent::WaitUntilDone(std::shared_ptr<const ReviewOperation> operation)
{
    while (!operation->isDone) {
        co_await TimerComponent::Instance->WaitFrameAsync();
    }
}

}
