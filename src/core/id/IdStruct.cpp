#include "core/id/IdStruct.h"

#include <fmt/core.h>

namespace Orvo {

namespace {

struct Field {
    int shift;
    int width;

    [[nodiscard]] uint32_t Of(int64_t id) const
    {
        return static_cast<uint32_t>((static_cast<uint64_t>(id) >> shift) & ((uint64_t{1} << width) - 1));
    }

    [[nodiscard]] int64_t With(int64_t value) const
    {
        return static_cast<int64_t>(static_cast<uint64_t>(value) << shift);
    }
};

constexpr Field IdValue{0, 16};
constexpr Field IdProcess{16, 18};
constexpr Field IdTime{34, 30};

constexpr Field InstanceValue{0, 18};
constexpr Field InstanceProcess{18, 18};
constexpr Field InstanceTime{36, 28};

constexpr Field UnitProcessMode{16, 8};
constexpr Field UnitZone{24, 10};

}

IdStruct::IdStruct(int64_t id) : IdStruct(IdTime.Of(id), IdProcess.Of(id), IdValue.Of(id)) {}

int64_t IdStruct::ToLong() const
{
    return IdValue.With(Value) | IdProcess.With(Process) | IdTime.With(Time);
}

std::string IdStruct::ToString() const
{
    return fmt::format("process: {0}, time: {1}, value: {2}", Process, Time, Value);
}

InstanceIdStruct::InstanceIdStruct(int64_t id)
    : InstanceIdStruct(InstanceTime.Of(id), InstanceProcess.Of(id), InstanceValue.Of(id))
{
}

int64_t InstanceIdStruct::ToLong() const
{
    return InstanceValue.With(Value) | InstanceProcess.With(Process) | InstanceTime.With(Time);
}

std::string InstanceIdStruct::ToString() const
{
    return fmt::format("process: {0}, value: {1} time: {2}", Process, Value, Time);
}

UnitIdStruct::UnitIdStruct(int32_t zone, int32_t process, uint32_t time, uint32_t value)
    : Time(time), Zone(zone), ProcessMode(process), Value(value)
{
}

UnitIdStruct::UnitIdStruct(int64_t id)
    : UnitIdStruct(UnitZone.Of(id), UnitProcessMode.Of(id), IdTime.Of(id), IdValue.Of(id))
{
}

int64_t UnitIdStruct::ToLong() const
{
    return IdValue.With(Value) | UnitProcessMode.With(ProcessMode) | UnitZone.With(Zone) | IdTime.With(Time);
}

std::string UnitIdStruct::ToString() const
{
    return fmt::format("ProcessMode: {0}, value: {1} time: {2}", ProcessMode, Value, Time);
}

}
