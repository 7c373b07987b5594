// net-echo (kcp|tcp|ws) PORT [--inner]: sends every Echo message back, until its input ends. It is
// also the example of how a host sets up the networking layer, drives it and shuts it down.

#include "core/event/EventSystem.h"
#include "core/log/Log.h"
#include "core/log/OrvoLogger.h"
#include "core/reflection/AssemblyHelper.h"
#include "core/time/TimeInfo.h"
#include "core/world/World.h"
#include "net-echo/Echo.h"
#include "net/hub/NetServices.h"
#include "net/kcp/KService.h"
#include "net/tcp/TService.h"
#include "net/websocket/WService.h"

#include <CLI/CLI.hpp>
#include <poll.h>
#include <unistd.h>

#include <thread>

namespace Orvo {

namespace {

constexpr std::chrono::milliseconds PassInterval{1};

class ToolLog final : public ILog {
    void Trace(std::string_view message) override { Write("trace", message); }
    void Debug(std::string_view message) override { Write("debug", message); }
    void Info(std::string_view message) override { Write("info", message); }
    void Warning(std::string_view message) override { Write("warning", message); }
    void Error(std::string_view message) override { Write("error", message); }

    static void Write(std::string_view level, std::string_view message)
    {
        fmt::print(stderr, "[{}] {}\n", level, message);
    }
};

void Say(std::string_view line)
{
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

void OpenWorld()
{
    World::AddSingleton<OrvoLogger>().SetILog(std::make_shared<ToolLog>());
    OrvoTask<>::ExceptionHandler.Add([](std::exception_ptr fault) { Log::Error(fault); });
    World::AddSingleton<TimeInfo>();

    // The hub learns the opcodes from the event system, so the messages are registered first.
    Assembly messages{"NetEcho"};
    Echo::Register(messages);
    World::AddSingleton<EventSystem>().Add(AssemblyHelper::GetAssemblyTypes({&messages}));
    World::AddSingleton<NetServices>();
}

// The service, and where it listens: for port 0 the system chooses.
std::pair<Ref<AService>, IPEndPoint> Listen(const std::string& transport, uint16_t port, ServiceType type)
{
    const IPEndPoint endPoint{IPAddress::Loopback(), port};
    if (transport == "kcp") {
        const auto service = MakeRef<KService>(endPoint, type);
        return {service, service->LocalEndPoint()};
    }
    if (transport == "tcp") {
        const auto service = MakeRef<TService>(endPoint, type);
        return {service, service->LocalEndPoint()};
    }
    const auto service = MakeRef<WService>(std::vector{fmt::format("http://{}/", endPoint.ToString())});
    service->ServiceType = type;
    if (service->LocalEndPoints().empty()) {
        throw Exception("bind error: " + endPoint.ToString());
    }
    return {service, service->LocalEndPoints().front()};
}

// Waits for input no longer than a pass, and discards it.
bool HasInputEnded()
{
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    std::array<char, 256> ignored;
    return poll(&input, 1, PassInterval.count()) > 0 && read(input.fd, ignored.data(), ignored.size()) <= 0;
}

void Serve(const Ref<AService>& service)
{
    NetServices& hub = *NetServices::Instance;
    const int32_t id = hub.AddService(service);

    // All three are needed: a result without its callback would cut the main thread's pass short.
    hub.RegisterAcceptCallback(id, [](int64_t channelId, const std::optional<IPEndPoint>& remote) {
        Log::Info(fmt::format("accepted {} {}", channelId, remote ? remote->ToString() : ""));
    });
    hub.RegisterReadCallback(id, [&hub, id](int64_t channelId, int64_t actorId, const Ref<Object>& message) {
        hub.SendMessage(id, channelId, actorId, message);
    });
    hub.RegisterErrorCallback(
        id, [](int64_t channelId, int32_t error) { Say(fmt::format("error {} {}", channelId, error)); });

    const std::jthread network{[&hub](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            hub.UpdateInNetThread();
            std::this_thread::sleep_for(PassInterval);
        }
        // One more, for what was asked just before the stop.
        hub.UpdateInNetThread();
    }};

    Say("ready");
    do {
        hub.UpdateInMainThread();
    } while (!HasInputEnded());

    // Closing the World would not say goodbye to the peers.
    hub.RemoveService(id);
}

int Run(int argc, char** argv)
{
    std::string transport;
    uint16_t port = 0;
    bool isInner = false;
    CLI::App app{"Sends every Echo message back, on 127.0.0.1, until standard input ends."};
    app.add_option("transport", transport)->required()->check(CLI::IsMember({"kcp", "tcp", "ws"}));
    app.add_option("port", port, "With 0 the system chooses, and the log tells")->required();
    app.add_flag("--inner", isInner, "Messages carry an actor id");
    CLI11_PARSE(app, argc, argv);

    OpenWorld();
    const auto [service, endPoint] =
        Listen(transport, port, isInner ? ServiceType::Inner : ServiceType::Outer);
    Log::Info("listening on " + endPoint.ToString());
    Serve(service);
    return EXIT_SUCCESS;
}

}

}

int main(int argc, char** argv)
{
    int status = EXIT_FAILURE;
    try {
        status = Orvo::Run(argc, argv);
    } catch (const std::exception& failure) {
        Orvo::Log::Error(failure);
    }
    Orvo::World::Close();
    return status;
}
