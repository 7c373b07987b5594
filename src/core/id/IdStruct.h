#pragma once

#include <cstdint>
#include <string>

// The three layouts of a 64-bit identifier. ToLong does not mask: each field must fit its width.
namespace Orvo {

// From the lowest bit: 16 of Value, 18 of Process, 30 of seconds since 2020.
struct IdStruct {
    uint32_t Time;
    int32_t Process;
    uint16_t Value;

    IdStruct(uint32_t time, int32_t process, uint16_t value) : Time(time), Process(process), Value(value) {}
    explicit IdStruct(int64_t id);

    [[nodiscard]] int64_t ToLong() const;
    [[nodiscard]] std::string ToString() const;
};

// From the lowest bit: 18 of Value, 18 of Process, 28 of seconds since the start of the year.
struct InstanceIdStruct {
    uint32_t Time;
    int32_t Process;
    uint32_t Value;

    InstanceIdStruct(uint32_t time, int32_t process, uint32_t value)
        : Time(time), Process(process), Value(value)
    {
    }
    InstanceIdStruct(int32_t process, uint32_t value) : InstanceIdStruct(0, process, value) {}
    explicit InstanceIdStruct(int64_t id);

    [[nodiscard]] int64_t ToLong() const;
    [[nodiscard]] std::string ToString() const;
};

// From the lowest bit: 16 of Value, 8 of ProcessMode, 10 of Zone, 30 of seconds since 2020.
struct UnitIdStruct {
    uint32_t Time;
    uint16_t Zone;
    uint8_t ProcessMode;
    uint16_t Value;

    UnitIdStruct(int32_t zone, int32_t process, uint32_t time, uint32_t value);
    explicit UnitIdStruct(int64_t id);

    [[nodiscard]] int64_t ToLong() const;
    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] static int32_t GetUnitZone(int64_t unitId) { return UnitIdStruct{unitId}.Zone; }
};

}
