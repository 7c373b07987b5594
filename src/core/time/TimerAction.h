#pragma once

#include "core/Object.h"
#include "core/Ref.h"
#include "core/async/OrvoTask.h"

#include <cstdint>

namespace Orvo {

enum class TimerClass : int32_t { None = 0, OnceTimer = 1, OnceWaitTimer = 2, RepeatedTimer = 3 };

// One live timer. TimerComponent keeps these by value, in pooled nodes.
struct TimerAction {
    int64_t Id = 0;
    Orvo::TimerClass TimerClass = Orvo::TimerClass::None;
    int64_t StartTime = 0;
    int64_t Time = 0;

    // The number and the argument of the invoke handler, for once and repeated timers.
    int32_t Type = 0;
    Ref<Orvo::Object> Object;

    // What a wait completes.
    OrvoTask<> Task;
};

}
