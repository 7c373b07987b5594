/*
 * Serves many KChannels over one UDP socket. A channel can be found by its local id, by its KCP
 * state, and by the peer's id while it waits to be accepted; Remove clears all three entries
 * before it disposes the channel. Channels are not polled: they book times with AddToUpdate,
 * TimerOut collects the ids that are due, and UpdateChannel serves them. Times are 32-bit
 * milliseconds since the service began, widened by Unwrap where they must be sorted. KCP's packets
 * return through the static KcpOutput, which looks up service and channel again.
 */
#include "net/kcp/KService.h"

#include "core/log/Log.h"
#include "core/time/TimeHelper.h"
#include "net/ErrorCore.h"
#include "net/address/NetworkHelper.h"
#include "net/hub/NetServices.h"
#include "net/kcp/protocol/Serial.h"

#include <fmt/core.h>

#include <mutex>

namespace Orvo {

namespace {

[[maybe_unused]] constexpr int SocketBufferSize = 64 * Kcp::OneM;

}

KService::KService(AddressFamily addressFamily, Orvo::ServiceType serviceType)
    : startTime_(TimeHelper::ClientNow()), socket_(MakeRef<UdpSocket>(addressFamily))
{
    // The output function is one for the whole process, so the first service installs it for all,
    // and KcpOutput tells them apart by the user value.
    static std::once_flag installed;
    std::call_once(installed, Kcp::KcpSetoutput, &KService::KcpOutput);

    ServiceType = serviceType;
    // All channels share this socket, so a reset caused by one closed peer would disturb the
    // receiving for the others.
    NetworkHelper::SetSioUdpConnReset(socket_->NativeHandle());
}

KService::KService(const IPEndPoint& ipEndPoint, Orvo::ServiceType serviceType)
    : KService(ipEndPoint.address.family, serviceType)
{
    // macOS refuses a size above its limit, where other systems grant what they can.
#ifndef __APPLE__
    socket_->SetBufferSizes(SocketBufferSize);
#endif
    try {
        socket_->Bind(ipEndPoint);
    } catch (const std::exception&) {
        // Adds the endpoint to the message and keeps the socket's own error as the cause.
        throw Exception(fmt::format("bind error: {}", ipEndPoint.ToString()), std::current_exception());
    }
}

void KService::Dispose()
{
    // Starts from begin() each time, because Remove erases the entry. The socket goes last, since
    // Disconnect sends nothing without it.
    while (!localConnChannels_.empty()) {
        Remove(localConnChannels_.begin()->first, 0);
    }
    socket_ = nullptr;
}

Ref<KChannel> KService::Get(int64_t id) const
{
    const auto found = localConnChannels_.find(id);
    return found != localConnChannels_.end() ? found->second : nullptr;
}

void KService::Create(int64_t id, const IPEndPoint& address)
{
    // An id that is in use already is left alone, without an error.
    if (localConnChannels_.contains(id)) {
        return;
    }
    try {
        // A channel with the id 0 would count as disposed, and could neither connect nor time out.
        const auto localConn = static_cast<uint32_t>(id);
        // The id is cut to 32 bits, so two different ids can meet: 4294967301 becomes 5, and is
        // refused if 5 is taken.
        if (localConn == 0 || localConnChannels_.contains(localConn)) {
            throw ArgumentException(fmt::format("the conn {} is not free", localConn));
        }
        const auto channel = MakeRef<KChannel>(localConn, socket_, address, *this);
        // Entered before Connect, because a SYN that cannot be sent ends in Remove, which must
        // find the channel here.
        localConnChannels_.emplace(localConn, channel);
        channel->Connect(channel->CreateTime);
    } catch (const std::exception& e) {
        Log::Error(fmt::format("kservice get error: {}\n{}", id, Exception::FullText(e)));
    }
}

void KService::Remove(int64_t id, int32_t error)
{
    // This Ref keeps the channel alive after the table has let go of it.
    const Ref<KChannel> channel = Get(id);
    if (!channel) {
        return;
    }
    channel->Error = error;
    Log::Info(fmt::format("kservice remove channel: {} {} {} {}", id, channel->LocalConn(),
                          channel->RemoteConn, error));
    localConnChannels_.erase(id);
    // Another channel may be waiting under the same peer id, so the entry goes only if it is this
    // very channel.
    if (const auto waiting = waitAcceptChannels_.find(channel->RemoteConn);
        waiting != waitAcceptChannels_.end() && waiting->second == channel) {
        waitAcceptChannels_.erase(waiting);
    }
    // Must come before Dispose, which releases the KCP state that serves as the key.
    KcpPtrChannels.erase(channel->kcp.get());
    channel->Dispose();
}

void KService::Disconnect(uint32_t localConn, uint32_t remoteConn, int32_t error, const IPEndPoint& address,
                          int32_t times)
{
    if (!socket_) {
        return;
    }
    try {
        const auto fin = KcpDatagram::Write(cache_, KcpProtocalType::FIN, localConn, remoteConn, error);
        for (int32_t i = 0; i < times; ++i) {
            socket_->SendTo(fin, address);
        }
    } catch (const std::exception& e) {
        Log::Error(fmt::format("Disconnect error {} {} {} {} {}", localConn, remoteConn, error,
                               address.ToString(), Exception::FullText(e)));
    }
    Log::Info(fmt::format("channel send fin: {} {} {} {}", localConn, remoteConn, address.ToString(), error));
}

void KService::Send(int64_t channelId, int64_t actorId, const Ref<Object>& message)
{
    if (const Ref<KChannel> channel = Get(channelId)) {
        channel->Send(actorId, GetMemoryStream(message));
    }
}

// The exception reaches the waiting caller, since the hub's AnswerConnRequest catches it and
// passes it on as the fault.
ChannelConn KService::GetChannelConn(int64_t channelId)
{
    const Ref<KChannel> channel = Get(channelId);
    if (!channel) {
        throw Exception(fmt::format("GetChannelConn conn not found KChannel! {}", channelId));
    }
    return {channel->LocalConn(), channel->RemoteConn};
}

// Counts from the next packet on, as the channel reads RemoteAddress each time it sends.
void KService::ChangeAddress(int64_t channelId, const IPEndPoint& ipEndPoint)
{
    if (const Ref<KChannel> channel = Get(channelId)) {
        channel->RemoteAddress = ipEndPoint;
    }
}

// UpdateChannel comes last, so that a channel booked for an immediate turn by an earlier step gets
// it in this same pass.
void KService::Update()
{
    const uint32_t timeNow = TimeNow();
    TimerOut(timeNow);
    CheckWaitAcceptChannel(timeNow);
    Recv();
    UpdateChannel(timeNow);
}

// Wraps to 0 after about 49.7 days, so such times are compared through Serial::Distance and not
// with a plain less-than.
uint32_t KService::TimeNow() const
{
    return static_cast<uint32_t>(TimeHelper::ClientNow() - startTime_);
}

// Widens a time near the present so that it sorts correctly across the wrap. With 4294967200
// elapsed, a time 300 ms ahead has wrapped to 204; the distance is still 300, and the result is
// 4294967500.
int64_t KService::Unwrap(uint32_t time) const
{
    const int64_t elapsed = TimeHelper::ClientNow() - startTime_;
    return elapsed + Serial::Distance(static_cast<uint32_t>(elapsed), time);
}

// A time of 0 asks for a turn without a timer; other times wait in timeId_ until TimerOut finds
// them due.
void KService::AddToUpdate(uint32_t time, int64_t id)
{
    if (time == 0) {
        updateIds_.insert(id);
    } else {
        timeId_.Add(Unwrap(time), id);
    }
}

void KService::TimerOut(uint32_t timeNow)
{
    // A time equal to now counts as due: with bookings at 100, 250 and 400 and the clock at 250,
    // the first two are taken.
    const auto later = timeId_.upper_bound(Unwrap(timeNow));
    for (auto due = timeId_.begin(); due != later; ++due) {
        updateIds_.insert(due->second.begin(), due->second.end());
    }
    timeId_.erase(timeId_.begin(), later);
}

void KService::CheckWaitAcceptChannel(uint32_t timeNow)
{
    // Collected first, because OnError leads to Remove, which erases from the table that the loop
    // walks. The Refs also keep each channel alive through its own OnError.
    std::vector<Ref<KChannel>> timedOut;
    for (const auto& [remoteConn, channel] : waitAcceptChannels_) {
        if (Serial::Distance(channel->CreateTime, timeNow) >= ConnectTimeoutTime) {
            timedOut.push_back(channel);
        }
    }
    for (const Ref<KChannel>& channel : timedOut) {
        channel->OnError(ErrorCore::ERR_KcpAcceptTimeout);
    }
}

void KService::UpdateChannel(uint32_t timeNow)
{
    // A channel may ask for its next update while it is being updated.
    for (const int64_t id : std::exchange(updateIds_, {})) {
        // A booking can outlast its channel, and is then skipped. The Ref holds the channel if its
        // update removes it.
        if (const Ref<KChannel> channel = Get(id)) {
            channel->Update(timeNow);
        }
    }
}

// The user value is the service id that InitKcp gave. Exceptions are logged here, so they do not
// pass through the KCP code that made the call, and the full size is returned even then.
int32_t KService::KcpOutput(std::span<const uint8_t> bytes, const KcpConnection* kcp, intptr_t user)
{
    if (!kcp) {
        return 0;
    }
    try {
        const Ref<KService> service = NetServices::Instance->Get(static_cast<int32_t>(user)).As<KService>();
        const auto found = service->KcpPtrChannels.find(kcp);
        if (found == service->KcpPtrChannels.end()) {
            return 0;
        }
        found->second->Output(bytes);
    } catch (const std::exception& e) {
        Log::Error(e);
    }
    return static_cast<int32_t>(bytes.size());
}

void KService::KcpLog(std::span<const uint8_t> bytes, const KcpConnection* /*kcp*/, intptr_t /*user*/)
{
    Log::Guard([&] { Log::Info(ByteHelper::ToStr(bytes)); });
}

}
