#pragma once

#include "net/AChannel.h"
#include "net/socket/TcpSocket.h"
#include "net/tcp/PacketParser.h"

namespace Orvo {

class TService;

// One TCP connection, with at most one receive and one send under way. Its service owns it, and holds
// it during each call, since any of them may fail the channel. Network thread only.
class TChannel final : public AChannel {
public:
    // A channel that connects at the service's next update.
    TChannel(int64_t id, const IPEndPoint& ipEndPoint, TService& service);

    // A channel on an accepted socket.
    TChannel(int64_t id, std::unique_ptr<TcpSocket> socket, TService& service);

    void Dispose() override;

    // Null once the channel is disposed.
    [[nodiscard]] TcpSocket* Socket() const { return socket_.get(); }

    // Frames the message and queues it. Throws, with nothing queued, when it is too large for its frame.
    void Send(int64_t actorId, MemoryStream& stream);

    // The service calls these as it works through its queue.
    void ConnectAsync();
    void StartRecv();
    void StartSend();
    void OnConnectComplete(const SocketAsyncEventArgs& args);
    void OnRecvComplete(const SocketAsyncEventArgs& args);
    void OnSendComplete(const SocketAsyncEventArgs& args);

private:
    TChannel(int64_t id, Orvo::ChannelType type, std::unique_ptr<TcpSocket> socket, TService& service);

    void OnConnected();
    void OnComplete(const SocketAsyncEventArgs& args);
    void HandleRecv(const SocketAsyncEventArgs& args);
    void HandleSend(const SocketAsyncEventArgs& args);

    // Fails the channel unless some bytes were moved.
    [[nodiscard]] bool CheckTransfer(const SocketAsyncEventArgs& args);
    void OnRead(std::span<const uint8_t> packet);
    void OnError(int32_t error);

    TService& service_;
    CircularBuffer recvBuffer_;
    CircularBuffer sendBuffer_;
    PacketParser parser_;
    std::unique_ptr<TcpSocket> socket_;
    bool isConnecting_ = false;
    bool isConnected_ = false;
    bool isSending_ = false;
};

}
