#pragma once

#include "net/hub/NetServices.h"
#include "net/tcp/TService.h"
#include "net/websocket/WService.h"

#include <fmt/core.h>

// For tests that treat the transports alike, which they name as net-echo does.
namespace Orvo::Transports {

// An Outer service on loopback, and its port.
inline std::pair<Ref<AService>, uint16_t> MakeServer(std::string_view transport)
{
    if (transport == "tcp") {
        const auto service = MakeRef<TService>(IPEndPoint{IPAddress::Loopback(), 0}, ServiceType::Outer);
        return {service, service->LocalEndPoint().port};
    }
    const auto service = MakeRef<WService>(std::vector<std::string>{"http://127.0.0.1:0/"});
    return {service, service->LocalEndPoints().at(0).port};
}

inline Ref<AService> MakeClient(std::string_view transport, ServiceType type)
{
    if (transport == "tcp") {
        return MakeRef<TService>(AddressFamily::InterNetwork, type);
    }
    const auto service = MakeRef<WService>();
    service->ServiceType = type;
    return service;
}

// Opens a channel to a port of this host. The network thread must not have started yet.
inline void Connect(AService& client, int64_t channelId, uint16_t port)
{
    if (auto* web = dynamic_cast<WService*>(&client)) {
        web->Create(fmt::format("ws://127.0.0.1:{}/echo?v=1", port), channelId);
    } else {
        NetServices::Instance->CreateChannel(client.Id, channelId, {IPAddress::Loopback(), port});
    }
}

}
