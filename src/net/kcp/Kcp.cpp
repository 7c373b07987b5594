/*
 * Turns calls with handles, offsets and lengths into calls on a KcpConnection, and its results
 * into plain integers. Each handle owns an Adapted, which carries the caller's `user` value and
 * passes outgoing datagrams and rejected input to the two process-wide callbacks. Calls go through
 * Checked, and those that take a buffer through IsWithin as well, before they touch the
 * connection. Datagrams leave through the output callback while KcpUpdate or KcpFlush runs, so it
 * should be installed before either.
 */
#include "net/kcp/Kcp.h"

#include "core/Exception.h"
#include "net/kcp/protocol/KcpConnection.h"

#include <fmt/core.h>

namespace Orvo::Kcp {

namespace {

constexpr int32_t Failed = -1;

// What every handle points at: a connection that writes to the process's callbacks.
class Adapted : public KcpConnection {
public:
    // The lambda keeps `this`, so the object must stay where it was built. KcpCreate ensures that
    // by constructing it in place behind a shared pointer.
    Adapted(uint32_t conv, intptr_t user)
        : KcpConnection(conv, [this](std::span<const uint8_t> datagram) { Output(datagram); }), user_(user)
    {
    }

    // Writes the reason as the number of the InputResult. The callback is loaded once, so the
    // pointer tested is the one called even if KcpSetLog runs in between.
    void LogRejected(InputResult result, int32_t len) const
    {
        if (const LogCallback log = KcpLog) {
            const std::string text =
                fmt::format("{}: input of {} bytes rejected: {}", KcpDLL, len, static_cast<int32_t>(result));
            log({reinterpret_cast<const uint8_t*>(text.data()), text.size()}, this, user_);
        }
    }

private:
    // Reads the callback for each datagram, so a newly installed one also serves connections that
    // already exist. Its return value is ignored.
    void Output(std::span<const uint8_t> datagram) const
    {
        if (const OutputCallback output = KcpOutput) {
            output(datagram, this, user_);
        }
    }

    intptr_t user_;
};

// The cast holds only because KcpCreate makes every object as an Adapted. A handle to a plain
// KcpConnection must not be passed in.
Adapted& Checked(const Handle& kcp)
{
    if (!kcp) {
        throw Exception("kcp error, kcp point is zero");
    }
    return static_cast<Adapted&>(*kcp);
}

// The sum is taken in 64 bits: an offset of 2147483647 and a length of 1 would overflow 32. An
// empty range at the very end of the buffer is allowed.
bool IsWithin(size_t size, int32_t offset, int32_t len)
{
    return offset >= 0 && len >= 0 && std::cmp_less_equal(int64_t{offset} + len, size);
}

int32_t SizeOrFailed(std::optional<size_t> size)
{
    return size ? static_cast<int32_t>(*size) : Failed;
}

}

void KcpSetoutput(OutputCallback output)
{
    KcpOutput = output;
}

void KcpSetLog(LogCallback kcpLog)
{
    KcpLog = kcpLog;
}

Handle KcpCreate(uint32_t conv, intptr_t user)
{
    return std::make_shared<Adapted>(conv, user);
}

// Throws on a handle that is already empty, so releasing twice is an error. Copies of the handle
// keep the connection alive.
void KcpRelease(Handle& kcp)
{
    Checked(kcp);
    kcp.reset();
}

int32_t KcpInput(const Handle& kcp, std::span<const uint8_t> buffer, int32_t offset, int32_t len)
{
    Adapted& connection = Checked(kcp);
    if (!IsWithin(buffer.size(), offset, len)) {
        throw Exception(fmt::format("kcp error, KcpInput {} {} {}", buffer.size(), offset, len));
    }
    const KcpConnection::InputResult result = connection.Input(buffer.subspan(offset, len));
    if (result != KcpConnection::InputResult::Accepted) {
        connection.LogRejected(result, len);
    }
    return static_cast<int32_t>(result);
}

int32_t KcpSend(const Handle& kcp, std::span<const uint8_t> buffer, int32_t offset, int32_t len)
{
    KcpConnection& connection = Checked(kcp);
    if (!IsWithin(buffer.size(), offset, len)) {
        throw Exception(fmt::format("kcp error, KcpSend {} {} {}", buffer.size(), offset, len));
    }
    return connection.Send(buffer.subspan(offset, len)) ? 0 : Failed;
}

// `len` is the room offered, not the size expected. A message that is larger stays queued, and can
// be read later with more room.
int32_t KcpRecv(const Handle& kcp, std::span<uint8_t> buffer, int32_t index, int32_t len)
{
    KcpConnection& connection = Checked(kcp);
    if (!IsWithin(buffer.size(), index, len)) {
        throw Exception(fmt::format("kcp error, KcpRecv error: {} {}", index, len));
    }
    return SizeOrFailed(connection.Receive(buffer.subspan(index, len)));
}

int32_t KcpPeeksize(const Handle& kcp)
{
    return SizeOrFailed(Checked(kcp).PeekSize());
}

void KcpUpdate(const Handle& kcp, uint32_t current)
{
    Checked(kcp).Update(current);
}

uint32_t KcpCheck(const Handle& kcp, uint32_t current)
{
    return Checked(kcp).NextUpdate(current);
}

void KcpFlush(const Handle& kcp)
{
    Checked(kcp).Flush();
}

// Each setting is applied on its own. `nc` is inverted: 1 switches congestion control off and 0
// switches it on. An interval of 5 is accepted here, but SetInterval raises it to 10.
int32_t KcpNodelay(const Handle& kcp, int32_t nodelay, int32_t interval, int32_t resend, int32_t nc)
{
    KcpConnection& connection = Checked(kcp);
    if (nodelay >= 0) {
        connection.SetNoDelay(nodelay > 0);
    }
    if (interval >= 0) {
        connection.SetInterval(interval);
    }
    if (resend >= 0) {
        connection.SetFastResend(resend);
    }
    if (nc >= 0) {
        connection.SetCongestionControl(nc == 0);
    }
    return 0;
}

int32_t KcpWndsize(const Handle& kcp, int32_t sndwnd, int32_t rcvwnd)
{
    KcpConnection& connection = Checked(kcp);
    // Tested before the conversion to size_t, where -1 would become a huge number and ask for the
    // largest window.
    if (sndwnd > 0) {
        connection.SetSendWindow(sndwnd);
    }
    if (rcvwnd > 0) {
        connection.SetReceiveWindow(rcvwnd);
    }
    return 0;
}

int32_t KcpSetmtu(const Handle& kcp, int32_t mtu)
{
    // A negative MTU becomes 0, which SetMtu refuses, so the result is -1.
    return Checked(kcp).SetMtu(std::max(mtu, 0)) ? 0 : Failed;
}

void KcpSetminrto(const Handle& kcp, int32_t minrto)
{
    KcpConnection& connection = Checked(kcp);
    if (minrto >= 0) {
        connection.SetMinRto(minrto);
    }
}

int32_t KcpWaitsnd(const Handle& kcp)
{
    return static_cast<int32_t>(Checked(kcp).WaitingSegments());
}

uint32_t KcpGetconv(const Handle& kcp)
{
    return Checked(kcp).Conversation();
}

}
