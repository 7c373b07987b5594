#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace Orvo {
class KcpConnection;
}

// The adapter through which channels use the protocol: checked calls on a handle, and one output
// callback for the whole process. A handle belongs to one thread. Every call on an empty one throws,
// and so does a range that lies outside its array.
namespace Orvo::Kcp {

constexpr int32_t OneM = 1024 * 1024;
constexpr int32_t InnerMaxWaitSize = OneM;
constexpr int32_t OuterMaxWaitSize = OneM;

// The name under which the protocol writes to the log callback.
constexpr std::string_view KcpDLL = "kcp";

using Handle = std::shared_ptr<KcpConnection>;
using OutputCallback = int32_t (*)(std::span<const uint8_t> bytes, const KcpConnection* kcp, intptr_t user);
using LogCallback = void (*)(std::span<const uint8_t> bytes, const KcpConnection* kcp, intptr_t user);

// The installed callbacks. Without the first, datagrams go nowhere; the second hears of malformed input.
inline std::atomic<OutputCallback> KcpOutput;
inline std::atomic<LogCallback> KcpLog;

void KcpSetoutput(OutputCallback output);
void KcpSetLog(LogCallback kcpLog);

// `conv` goes into every outgoing segment. Incoming segments may carry any other.
[[nodiscard]] Handle KcpCreate(uint32_t conv, intptr_t user);

// Leaves the handle empty.
void KcpRelease(Handle& kcp);

// Both give 0, or a negative number for a malformed datagram or a message that is too long.
int32_t KcpInput(const Handle& kcp, std::span<const uint8_t> buffer, int32_t offset, int32_t len);
int32_t KcpSend(const Handle& kcp, std::span<const uint8_t> buffer, int32_t offset, int32_t len);

// Both give the size of the next message, or -1 if there is none, or none that fits.
int32_t KcpRecv(const Handle& kcp, std::span<uint8_t> buffer, int32_t index, int32_t len);
[[nodiscard]] int32_t KcpPeeksize(const Handle& kcp);

void KcpUpdate(const Handle& kcp, uint32_t current);

// The time at which KcpUpdate should next be called.
[[nodiscard]] uint32_t KcpCheck(const Handle& kcp, uint32_t current);

void KcpFlush(const Handle& kcp);

// A negative argument, or a window of 0, leaves that setting as it is. They give 0, or -1 for an MTU
// that was refused.
int32_t KcpNodelay(const Handle& kcp, int32_t nodelay, int32_t interval, int32_t resend, int32_t nc);
int32_t KcpWndsize(const Handle& kcp, int32_t sndwnd, int32_t rcvwnd);
int32_t KcpSetmtu(const Handle& kcp, int32_t mtu);
void KcpSetminrto(const Handle& kcp, int32_t minrto);

// The segments that are queued or in flight.
[[nodiscard]] int32_t KcpWaitsnd(const Handle& kcp);
[[nodiscard]] uint32_t KcpGetconv(const Handle& kcp);

}
