#pragma once

#include "core/entity/SceneHelper.h"
#include "core/event/EventSystem.h"
#include "core/time/TimerComponent.h"

#include <utility>

namespace Orvo {

// The two things that nearly every step of the game does.

inline OrvoTask<> Wait(int64_t milliseconds)
{
    return TimerComponent::Instance->WaitAsync(milliseconds);
}

// On the publisher's domain scene. A handler may dispose the publisher.
template <typename Event>
void Publish(Entity& publisher, Event event)
{
    EventSystem::Instance->Publish(SceneHelper::DomainScene(publisher), std::move(event));
}

}
