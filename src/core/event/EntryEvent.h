#pragma once

// The events with which a host starts whatever stands on the framework.
namespace Orvo {

struct EntryEvent1 {};
struct EntryEvent2 {};
struct EntryEvent3 {};

}
