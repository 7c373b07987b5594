/*
 * Runs a set of TCP channels from one Update, which accepts peers, polls the loop and then works
 * off a queue of requests and completed operations. Work names its channel by id, and is dropped
 * if that id has no channel by then. NetServices is told of accepted channels and of errors.
 */
#include "net/tcp/TService.h"

#include "core/log/Log.h"
#include "net/ErrorCore.h"
#include "net/hub/NetServices.h"

#include <fmt/core.h>

namespace Orvo {

TService::TService(AddressFamily /*addressFamily*/, Orvo::ServiceType serviceType)
{
    ServiceType = serviceType;
}

TService::TService(const IPEndPoint& ipEndPoint, Orvo::ServiceType serviceType)
    : acceptor_(MakeRef<TcpListener>(*loop_, ipEndPoint, std::bind_front(&TService::OnAcceptComplete, this)))
{
    ServiceType = serviceType;
}

TService::~TService()
{
    Log::Guard([this] { Dispose(); });
}

void TService::Dispose()
{
    acceptor_ = nullptr;
    // Each Dispose calls Remove, which must not change the map being walked, so the channels are
    // first taken out of it.
    for (const auto& [id, channel] : std::exchange(idChannels_, {})) {
        channel->Dispose();
    }
    queue_.Clear();
    // The listener and the sockets must be gone before the loop they use.
    loop_ = nullptr;
}

void TService::Update()
{
    if (!loop_) {
        return;
    }
    if (acceptor_) {
        acceptor_->AcceptAsync();
    }
    loop_->Poll();
    while (!queue_.IsEmpty()) {
        const TArgs work = queue_.Dequeue();
        // The reference keeps the channel alive through Perform, which may remove it from the map.
        if (const Ref<TChannel> channel = Get(work.ChannelId)) {
            Perform(work, *channel);
        }
    }
}

void TService::Perform(const TArgs& work, TChannel& channel)
{
    // A completed operation leaves Op at its default, which equals StartSend, so this has to be
    // looked at first.
    if (const auto& ended = work.SocketAsyncEventArgs) {
        switch (ended->lastOperation) {
        case SocketAsyncOperation::Connect:
            return channel.OnConnectComplete(*ended);
        case SocketAsyncOperation::Receive:
            return channel.OnRecvComplete(*ended);
        case SocketAsyncOperation::Send:
            return channel.OnSendComplete(*ended);
        }
    }
    switch (work.Op) {
    case TcpOp::Connect:
        return channel.ConnectAsync();
    case TcpOp::StartRecv:
        return channel.StartRecv();
    case TcpOp::StartSend:
        return channel.StartSend();
    }
}

void TService::OnAcceptComplete(std::unique_ptr<TcpSocket> socket)
{
    const int64_t id = NetServices::Instance->CreateAcceptChannelId();
    if (idChannels_.contains(id)) {
        throw DuplicateKeyException(fmt::format("channel id in use: {}", id));
    }
    const auto channel = MakeRef<TChannel>(id, std::move(socket), *this);
    idChannels_.emplace(id, channel);
    // This comes after the map entry is made, so that a Send on the new id already finds the
    // channel.
    NetServices::Instance->OnAccept(Id, id, channel->RemoteAddress);
}

void TService::Create(int64_t id, const IPEndPoint& address)
{
    if (id == 0) {
        throw ArgumentException("the channel id 0 marks a disposed channel");
    }
    // A repeated id keeps its present channel, and no second socket is opened.
    if (!idChannels_.contains(id)) {
        idChannels_.emplace(id, MakeRef<TChannel>(id, address, *this));
    }
}

void TService::Remove(int64_t id, int32_t error)
{
    // Extracting first means that the Remove which Dispose calls in turn finds nothing.
    if (const auto entry = idChannels_.extract(id)) {
        entry.mapped()->Error = error;
        entry.mapped()->Dispose();
    }
}

void TService::Send(int64_t channelId, int64_t actorId, const Ref<Object>& message)
{
    const auto entry = idChannels_.find(channelId);
    if (entry == idChannels_.end()) {
        NetServices::Instance->OnError(Id, channelId, ErrorCore::ERR_SendMessageNotFoundTChannel);
        return;
    }
    Log::Guard([&] { entry->second->Send(actorId, *GetMemoryStream(message)); });
}

Ref<TChannel> TService::Get(int64_t id) const
{
    const auto entry = idChannels_.find(id);
    return entry != idChannels_.end() ? entry->second : nullptr;
}

}
