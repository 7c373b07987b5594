#pragma once

#include "core/Ref.h"
#include "core/async/OrvoTask.h"
#include "core/collections/Queue.h"
#include "net/AChannel.h"
#include "net/message/Packet.h"
#include "net/websocket/WebSocket.h"

namespace Orvo {

class WService;

// One WebSocket, with a loop that receives and one that sends while there is something to send. Its
// service owns it. Disposing it ends the loops quietly, where they wait. Network thread only.
class WChannel final : public AChannel {
public:
    static constexpr size_t MaxMessageSize = 65535;

    // A channel on an open WebSocket that was accepted.
    WChannel(int64_t id, std::unique_ptr<WebSocket> webSocket, WService& service);

    // A channel on a client that has yet to connect.
    WChannel(int64_t id, std::unique_ptr<WebSocket> webSocket, std::string connectUrl, WService& service);

    // Connects, or starts the loops. The service calls it in its next update.
    void Start();
    void Dispose() override;

    // The actor id of an Inner message goes out as zero.
    void Send(Ref<MemoryStream> stream);

private:
    OrvoTask<> ConnectAsync(std::string url);
    OrvoTask<> StartSend();
    OrvoTask<> StartRecv();
    void StartLoops();
    void OnRead(std::span<const uint8_t> bytes);
    void OnError(int32_t error);

    WService& service_;
    std::unique_ptr<WebSocket> webSocket_;
    std::string connectUrl_;
    Queue<Ref<MemoryStream>> queue_;
    bool isSending_ = false;
    bool isConnected_ = false;
};

}
