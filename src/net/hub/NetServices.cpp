/*
 * Carries work between the main thread and the network thread as NetOperator records in two
 * queues. The request methods pack their arguments and enqueue; UpdateInNetThread later has
 * Perform find the service by its id and call it. Results go the other way: OnAccept, OnRead and
 * OnError enqueue, and UpdateInMainThread has Deliver call the callback registered for that
 * service. The service table and the callback tables have no lock, so each must stay with its own
 * thread. GetChannelConn gets its answer through the request object that it queued, not through
 * the second queue.
 */
#include "net/hub/NetServices.h"

#include "core/event/EventSystem.h"
#include "core/log/Log.h"
#include "core/random/RandomGenerator.h"
#include "core/toolbox/RemoteCompletion.h"
#include "net/message/MessageAttribute.h"

#include <fmt/core.h>

namespace Orvo {

namespace {

// Lets an endpoint, which is a plain value, travel in the record's Object field.
struct BoxedEndPoint final : Object {
    explicit BoxedEndPoint(const IPEndPoint& endPoint) : value(endPoint) {}

    IPEndPoint value;
};

// The network thread writes the answer before it completes the wait.
struct ConnRequest final : Object {
    explicit ConnRequest(OrvoTask<> answered) : completion(std::move(answered)) {}

    RemoteCompletion completion;
    ChannelConn answer;
};

// The cast is unchecked, so the record must have been queued with a BoxedEndPoint: CreateChannel,
// ChangeAddress, or an OnAccept whose Object is not null. The reference is good for as long as the
// record holds the box.
const IPEndPoint& EndPointOf(const NetOperator& record)
{
    return static_cast<const BoxedEndPoint&>(*record.Object).value;
}

// Completes the wait on both paths, because the caller would otherwise stay suspended. A missing
// service or a throw from the service becomes the fault; a null fault stands for success.
void AnswerConnRequest(const NetOperator& request, AService* service)
{
    auto& caller = static_cast<ConnRequest&>(*request.Object);
    std::exception_ptr fault;
    try {
        if (!service) {
            throw KeyNotFoundException(fmt::format("not found service: {}", request.ServiceId));
        }
        caller.answer = service->GetChannelConn(request.ChannelId);
    } catch (...) {
        fault = std::current_exception();
    }
    caller.completion.Complete(std::move(fault));
}

[[noreturn]] void ThrowUnknownOperator(NetOp op)
{
    throw Exception(fmt::format("not found net operator: {}", static_cast<int>(op)));
}

// emplace leaves an existing entry as it was, so the first callback stays in force when a second
// one is refused.
template <class Callback>
void AddCallback(std::unordered_map<int32_t, Callback>& callbacks, int32_t serviceId, Callback action)
{
    if (!callbacks.emplace(serviceId, std::move(action)).second) {
        throw DuplicateKeyException(fmt::format("service {} has such a callback already", serviceId));
    }
}

template <class Callbacks, class... Args>
bool Call(const Callbacks& callbacks, const NetOperator& result, const Args&... args)
{
    const auto entry = callbacks.find(result.ServiceId);
    if (entry == callbacks.end()) {
        return false;
    }
    entry->second(result.ChannelId, args...);
    return true;
}

}

NetServices::NetServices()
{
    for (const Type& type : EventSystem::Instance->GetTypes(Type::Of<MessageAttribute>())) {
        // A type that declares the attribute more than once is registered under the first opcode,
        // and one that declares none is left out.
        if (const auto markers = type.GetDeclaredAttributes<MessageAttribute>(); !markers.empty()) {
            typeOpcode_.Add(type, markers.front().Opcode);
        }
    }
}

uint32_t NetServices::CreateConnectChannelId() const
{
    return RandomGenerator::RandUInt32();
}

int32_t NetServices::AddService(const Ref<AService>& aService)
{
    // The id must be set before the record is queued, since Add reads it on the network thread.
    // Ids count up from 1.
    aService->Id = ++serviceIdGenerator_;
    netThreadOperators_.Enqueue(
        {.Op = NetOp::AddService, .ServiceId = serviceIdGenerator_, .Object = aService});
    return serviceIdGenerator_;
}

void NetServices::RemoveService(int32_t serviceId)
{
    netThreadOperators_.Enqueue({.Op = NetOp::RemoveService, .ServiceId = serviceId});
}

void NetServices::CreateChannel(int32_t serviceId, int64_t channelId, const IPEndPoint& address)
{
    netThreadOperators_.Enqueue(
        {NetOp::CreateChannel, serviceId, channelId, 0, MakeRef<BoxedEndPoint>(address)});
}

// The error travels in the ActorId field, and Perform narrows it back to 32 bits.
void NetServices::RemoveChannel(int32_t serviceId, int64_t channelId, int32_t error)
{
    netThreadOperators_.Enqueue({NetOp::RemoveChannel, serviceId, channelId, error, nullptr});
}

void NetServices::SendMessage(int32_t serviceId, int64_t channelId, int64_t actorId, Ref<Object> message)
{
    netThreadOperators_.Enqueue({NetOp::SendMessage, serviceId, channelId, actorId, std::move(message)});
}

void NetServices::ChangeAddress(int32_t serviceId, int64_t channelId, const IPEndPoint& ipEndPoint)
{
    netThreadOperators_.Enqueue(
        {NetOp::ChangeAddress, serviceId, channelId, 0, MakeRef<BoxedEndPoint>(ipEndPoint)});
}

OrvoTask<ChannelConn> NetServices::GetChannelConn(int32_t serviceId, int64_t channelId)
{
    // The coroutine and the queued record share the request object, so the answer can still be
    // read after the network thread has dropped its record.
    const auto answered = OrvoTask<>::Create();
    const auto request = MakeRef<ConnRequest>(answered);
    netThreadOperators_.Enqueue({NetOp::GetChannelConn, serviceId, channelId, 0, request});
    co_await answered;
    co_return request->answer;
}

void NetServices::RegisterAcceptCallback(int32_t serviceId, AcceptCallback action)
{
    AddCallback(acceptCallback_, serviceId, std::move(action));
}

void NetServices::RegisterReadCallback(int32_t serviceId, ReadCallback action)
{
    AddCallback(readCallback_, serviceId, std::move(action));
}

void NetServices::RegisterErrorCallback(int32_t serviceId, ErrorCallback action)
{
    AddCallback(errorCallback_, serviceId, std::move(action));
}

void NetServices::UpdateInMainThread()
{
    // A callback may close the World.
    const Ref<NetServices> held = *this;
    // Keeps its value when a callback throws, as the assignment is then not reached. A result
    // without a callback sets it to false, and the results behind it wait for the next call.
    bool goesOn = true;
    while (goesOn && !IsDisposed()) {
        const std::optional<NetOperator> result = mainThreadOperators_.TryDequeue();
        if (!result) {
            return;
        }
        Log::Guard([&] { goesOn = Deliver(*result); });
    }
}

bool NetServices::Deliver(const NetOperator& result)
{
    switch (result.Op) {
    case NetOp::OnAccept:
        return Call(acceptCallback_, result,
                    result.Object ? std::optional{EndPointOf(result)} : std::nullopt);
    case NetOp::OnRead:
        return Call(readCallback_, result, result.ActorId, result.Object);
    case NetOp::OnError:
        return Call(errorCallback_, result, static_cast<int32_t>(result.ActorId));
    default:
        ThrowUnknownOperator(result.Op);
    }
}

void NetServices::UpdateInNetThread()
{
    // The count is fixed first, because each living service goes back to the end of the same
    // queue. An id whose service is gone is not put back, which is how removed services leave the
    // queue: with 1, 2, 3 queued and 2 removed, three turns leave 1, 3.
    for (size_t turns = queue_.Count(); turns > 0; --turns) {
        const int32_t id = queue_.Dequeue();
        if (const Ref<AService> service = Get(id)) {
            // Put back before the update, so that a service whose Update throws keeps its place.
            queue_.Enqueue(id);
            service->Update();
        }
    }
    RunNetThreadOperator();
}

void NetServices::RunNetThreadOperator()
{
    // Goes on until the queue is empty, so requests added meanwhile are performed in this pass
    // too. Each request has its own guard.
    while (const std::optional<NetOperator> request = netThreadOperators_.TryDequeue()) {
        Log::Guard([&] { Perform(*request); });
    }
}

void NetServices::Perform(const NetOperator& request)
{
    const auto entry = services_.find(request.ServiceId);
    AService* service = entry != services_.end() ? entry->second.Get() : nullptr;
    // Two operations go on without a service: AddService, which is about to enter it, and
    // GetChannelConn, whose caller is waiting and must be told of the failure.
    if (!service && request.Op != NetOp::AddService && request.Op != NetOp::GetChannelConn) {
        return;
    }
    switch (request.Op) {
    case NetOp::AddService:
        return Add(StaticCast<AService>(request.Object));
    case NetOp::RemoveService:
        return Remove(request.ServiceId);
    case NetOp::CreateChannel:
        return service->Create(request.ChannelId, EndPointOf(request));
    case NetOp::RemoveChannel:
        return service->Remove(request.ChannelId, static_cast<int32_t>(request.ActorId));
    case NetOp::SendMessage:
        return service->Send(request.ChannelId, request.ActorId, request.Object);
    case NetOp::GetChannelConn:
        return AnswerConnRequest(request, service);
    case NetOp::ChangeAddress:
        return service->ChangeAddress(request.ChannelId, EndPointOf(request));
    default:
        ThrowUnknownOperator(request.Op);
    }
}

Ref<AService> NetServices::Get(int32_t id) const
{
    const auto entry = services_.find(id);
    return entry != services_.end() ? entry->second : nullptr;
}

void NetServices::Add(const Ref<AService>& aService)
{
    services_[aService->Id] = aService;
    queue_.Enqueue(aService->Id);
}

void NetServices::Remove(int32_t id)
{
    // Taken out of the table before Dispose, so Get no longer finds the service while it shuts
    // down. Its id stays in queue_ until UpdateInNetThread meets it.
    if (const auto entry = services_.extract(id)) {
        entry.mapped()->Dispose();
    }
}

void NetServices::OnAccept(int32_t serviceId, int64_t channelId, const std::optional<IPEndPoint>& ipEndPoint)
{
    // A missing endpoint is queued as a null Object, which Deliver turns back into an empty
    // optional.
    mainThreadOperators_.Enqueue({NetOp::OnAccept, serviceId, channelId, 0,
                                  ipEndPoint ? MakeRef<BoxedEndPoint>(*ipEndPoint) : nullptr});
}

void NetServices::OnRead(int32_t serviceId, int64_t channelId, int64_t actorId, Ref<Object> message)
{
    mainThreadOperators_.Enqueue({NetOp::OnRead, serviceId, channelId, actorId, std::move(message)});
}

void NetServices::OnError(int32_t serviceId, int64_t channelId, int32_t error)
{
    mainThreadOperators_.Enqueue({NetOp::OnError, serviceId, channelId, error, nullptr});
}

}
