#pragma once

#include <cstdint>

namespace Orvo {

// What a scene is for. Event handlers are registered for one type, or with None for all.
enum class SceneType : int32_t {
    None = -1,
    Process = 0,
    Manager = 1,
    Realm = 2,
    Gate = 3,
    Http = 4,
    Location = 5,
    Map = 6,
    Router = 7,
    RouterManager = 8,
    Robot = 9,
    BenchmarkClient = 10,
    BenchmarkServer = 11,
    Benchmark = 12,
    Client = 31,
    Current = 34,
};

}
