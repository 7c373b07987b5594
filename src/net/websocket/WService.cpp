/*
 * Keeps WebSocket channels by id and drives them from Update, which accepts connections, polls the
 * loop in which their waits end, and then runs what was posted to the context. Accepted
 * connections pass their handshake in Upgrade before they become channels; outgoing ones become
 * channels at once and connect later. Both go through Add, which posts the channel's start to the
 * context. Once Dispose has set that context to null, Update does nothing.
 */
#include "net/websocket/WService.h"

#include "core/log/Log.h"
#include "net/hub/NetServices.h"

#include <system_error>

namespace Orvo {

namespace {

constexpr const char* AccessDeniedAdvice =
    "请以管理员身份打开命令提示符并执行: netsh http add urlacl url=http://*:8080/ user=Everyone";

// Follows the inner exceptions down to the root cause. An Exception is judged by what it wraps
// alone, so one without an inner exception gives false.
bool IsAccessDenied(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const Exception& outer) {
        return outer.InnerException() && IsAccessDenied(outer.InnerException());
    } catch (const std::system_error& cause) {
        return cause.code() == std::errc::permission_denied;
    } catch (...) {
        return false;
    }
}

}

WService::WService(const std::vector<std::string>& prefixes)
{
    StartAccept(prefixes).Coroutine();
}

OrvoTask<> WService::StartAccept(std::vector<std::string> prefixes)
{
    try {
        httpListener_ = std::make_unique<HttpListener>(
            *loop_, prefixes, [this](TcpSocket& socket, const std::vector<std::string>& paths) {
                Upgrade(std::make_unique<WebSocket>(*loop_, socket), paths).Coroutine();
            });
    } catch (const std::exception& failure) {
        if (IsAccessDenied(std::current_exception())) {
            // Wraps the cause, so that the advice and the original failure travel together.
            throw Exception(AccessDeniedAdvice, std::current_exception());
        }
        Log::Error(failure);
    }
    co_return;
}

OrvoTask<> WService::Upgrade(std::unique_ptr<WebSocket> webSocket, std::vector<std::string> paths)
{
    try {
        // While this waits, the pending operation owns the coroutine, and the coroutine owns the
        // WebSocket. A handshake that fails throws here, before an id is used up or a channel
        // made.
        co_await webSocket->AcceptAsync(std::move(paths));
        const int64_t id = GetId();
        // Registered before NetServices is told, so that an answer sent from OnAccept finds the
        // channel.
        Add(MakeRef<WChannel>(id, std::move(webSocket), *this));
        NetServices::Instance->OnAccept(Id, id, std::nullopt);
    } catch (const std::exception& failure) {
        Log::Error(failure);
    }
}

void WService::Add(const Ref<WChannel>& channel)
{
    // Left open, the earlier channel would take the new one with it when it fails.
    Remove(channel->Id, 0);
    channels_.emplace(channel->Id, channel);
    ThreadSynchronizationContext->Post([channel] { channel->Start(); });
}

void WService::Dispose()
{
    // Cleared first, so that IsDispose holds during the rest of the teardown.
    ThreadSynchronizationContext = nullptr;
    httpListener_ = nullptr;
    // The map is emptied before the channels are disposed, so a Remove that comes in meanwhile
    // finds nothing and cannot disturb the iteration.
    for (const auto& [id, channel] : std::exchange(channels_, {})) {
        channel->Dispose();
    }
    // The handshakes under way go with the loop.
    loop_ = nullptr;
}

void WService::Update()
{
    if (IsDispose()) {
        return;
    }
    // Null when the service only connects, or when listening failed.
    if (httpListener_) {
        httpListener_->AcceptAsync();
    }
    loop_->Poll();
    // Held, since what was posted may dispose the service.
    const auto context = ThreadSynchronizationContext;
    context->Update();
}

void WService::Remove(int64_t id, int32_t error)
{
    // Taken out of the map before it is disposed, so a second Remove of the same id does nothing.
    // The same goes for an unknown id.
    if (const auto entry = channels_.extract(id)) {
        entry.mapped()->Error = error;
        entry.mapped()->Dispose();
    }
}

void WService::Send(int64_t channelId, int64_t /*actorId*/, const Ref<Object>& message)
{
    // A message to an id that has no channel is dropped.
    if (const auto entry = channels_.find(channelId); entry != channels_.end()) {
        entry->second->Send(GetMemoryStream(message));
    }
}

void WService::Create(int64_t /*id*/, const IPEndPoint& /*address*/)
{
    throw NotSupportedException("not implemented: a WebSocket channel is created from a URL");
}

Ref<WChannel> WService::Create(const std::string& address, int64_t id)
{
    // The channel is returned before it has connected; what is sent on it until then is queued.
    auto channel = MakeRef<WChannel>(id, std::make_unique<WebSocket>(*loop_), address, *this);
    Add(channel);
    return channel;
}

void WService::Get(int64_t id, const std::string& address)
{
    if (!channels_.contains(id)) {
        Create(address, id);
    }
}

std::vector<IPEndPoint> WService::LocalEndPoints() const
{
    return httpListener_ ? httpListener_->LocalEndPoints() : std::vector<IPEndPoint>{};
}

}
