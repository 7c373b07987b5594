#pragma once

#include "core/id/IdStruct.h"
#include "core/world/Singleton.h"

#include <string_view>

namespace Orvo {

// Makes identifiers from the frame time and a counter. They keep growing when the clock stands still
// or goes back, by borrowing seconds ahead. Needs TimeInfo; main thread only.
class IdGenerater : public Singleton<IdGenerater> {
public:
    static constexpr uint32_t Mask18bit = 262'143;
    static constexpr int32_t MaxZone = 1024;

    IdGenerater();

    int64_t GenerateId();
    int64_t GenerateInstanceId();

    // Throws for a zone outside 0 to MaxZone - 1.
    int64_t GenerateUnitId(int32_t zone);

private:
    // The second and the counter of the last identifier of one kind.
    struct Sequence {
        Sequence(std::string_view kind, std::string_view timeName, int64_t epoch, uint32_t perSecond);

        [[nodiscard]] uint32_t SecondsSinceEpoch() const;
        void Advance();

        std::string_view kind;
        int64_t epoch;
        uint32_t perSecond;
        uint32_t lastTime;
        uint32_t value = 0;
    };

    Sequence instanceIds_;
    Sequence ids_;
    Sequence unitIds_;
};

}
