/*
 * Connects services to the hub and records what their callbacks report, so that tests can wait for
 * a result and then compare. Watch adds a service and its recorder, Pass moves the hub and the
 * World one step, and RunUntil repeats Pass until a condition holds. The network half of a pass
 * runs here or on the thread of StartNetThread, never on both.
 */
#include "net/support/NetFixture.h"

namespace Orvo {

namespace {
// Enough for the slowest wait of these tests under a sanitizer on a busy machine, and still few enough
// seconds that a failure shows soon.
constexpr std::chrono::seconds Patience{10};
constexpr std::chrono::microseconds Rest{200};
}

void NetFixture::Watched::Send(int64_t channelId, std::string data, int64_t actorId) const
{
    Hub().SendMessage(id, channelId, actorId, MakeRef<Echo>(std::move(data)));
}

NetFixture::NetFixture()
{
    Assembly assembly{"Net"};
    Echo::Register(assembly);
    Register(std::move(assembly));
    World::AddSingleton<NetServices>();
}

NetFixture::Watched& NetFixture::Watch(const Ref<AService>& service)
{
    // The callbacks hold on to this object, so it lives behind a pointer and stays in place when
    // watched_ grows.
    Watched& watched = *watched_.emplace_back(std::make_unique<Watched>());
    watched.id = Hub().AddService(service);
    Hub().RegisterAcceptCallback(watched.id, [&](int64_t channelId, const std::optional<IPEndPoint>& remote) {
        watched.accepts.push_back({channelId, remote});
    });
    Hub().RegisterReadCallback(
        watched.id, [&](int64_t channelId, int64_t actorId, const Ref<Object>& message) {
            watched.reads.push_back({channelId, actorId, message.As<Echo>()->body.data()});
            if (watched.echoes) {
                Hub().SendMessage(watched.id, channelId, actorId, message);
            }
        });
    Hub().RegisterErrorCallback(
        watched.id, [&](int64_t channelId, int32_t error) { watched.errors.emplace_back(channelId, error); });
    return watched;
}

void NetFixture::StartNetThread()
{
    netThread_ = std::jthread{[](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            Hub().UpdateInNetThread();
            std::this_thread::sleep_for(Rest);
        }
    }};
}

void NetFixture::StopNetThread()
{
    // Assigning an empty jthread asks the old one to stop and joins it, so Pass may then take over
    // the network half.
    netThread_ = {};
}

void NetFixture::Pass()
{
    if (!netThread_.joinable()) {
        Hub().UpdateInNetThread();
    }
    Hub().UpdateInMainThread();
    World::Update();
}

bool NetFixture::RunUntil(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    // The condition is tested before the first pass, so one that holds already costs none.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(Rest);
        Pass();
    }
    return true;
}

}
