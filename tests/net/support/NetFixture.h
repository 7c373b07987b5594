#pragma once

#include "net-echo/Echo.h"
#include "net/hub/NetServices.h"
#include "support/WorldFixture.h"

#include <thread>

namespace Orvo {

// A World with the hub and the message Echo. Until StartNetThread the test's own thread plays both
// parts, so that it may look into the services between passes. The clock is the virtual one.
class NetFixture : public WorldFixture {
protected:
    struct Accepted {
        int64_t channelId;
        std::optional<IPEndPoint> remote;

        bool operator==(const Accepted&) const = default;
    };

    struct Read {
        int64_t channelId;
        int64_t actorId;
        std::string data;

        bool operator==(const Read&) const = default;
    };

    // A channel id and its error code.
    using Failure = std::pair<int64_t, int32_t>;

    // What the callbacks of one service have been told.
    struct Watched {
        int32_t id = 0;
        std::vector<Accepted> accepts;
        std::vector<Read> reads;
        std::vector<Failure> errors;

        // Whether each message is sent back with its actor id.
        bool echoes = false;

        void Send(int64_t channelId, std::string data, int64_t actorId = 0) const;
    };

    // Loopback, with the port left to the system.
    static inline const IPEndPoint AnyPort{IPAddress::Loopback(), 0};

    NetFixture();

    static NetServices& Hub() { return *NetServices::Instance; }

    // Adds the service to the hub with all three callbacks.
    Watched& Watch(const Ref<AService>& service);

    void StartNetThread();
    void StopNetThread();

    // One pass of each thread that the test plays.
    void Pass();

    // Runs passes until the condition holds; false when a generous time has gone by in vain.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition);

private:
    std::vector<std::unique_ptr<Watched>> watched_;
    std::jthread netThread_;
};

}
