// Plays a hostile peer to a KService, through its socket. The input is a script: besides raw datagrams
// it can address one to a live channel, wrap bytes in a valid segment, move the clock and have the service
// send, so that it reaches what lies behind the handshake.

#include "net-echo/Echo.h"
#include "net/hub/NetServices.h"
#include "net/kcp/KService.h"
#include "net/kcp/WireBytes.h"
#include "support/VirtualWorld.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <set>

namespace Orvo {

namespace {

using WireBytes::Bytes;
using WireBytes::Join;

// PeerConn is the number under which the fuzzer introduces itself with a SYN. OwnConn is the
// channel that the service opens towards the fuzzer's socket, so both directions of connecting are
// covered.
constexpr uint32_t PeerConn = 5;
constexpr uint32_t OwnConn = 7;
constexpr int MaxSteps = 200;

// Aborts in any build, unlike assert, so that the fuzzer records the input as a crash.
void Require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

class Silence final : public ILog {
    void Trace(std::string_view) override {}
    void Debug(std::string_view) override {}
    void Info(std::string_view) override {}
    void Warning(std::string_view) override {}
    void Error(std::string_view) override {}
};

// Holds one service and the socket that attacks it. The constructor starts one connection from
// each side, Play then carries out the script, and the callbacks check on the way that live_
// agrees with what the service reports.
class Attack {
public:
    explicit Attack(FuzzedDataProvider& script) : script_(script)
    {
        VirtualWorld::Open(std::make_shared<Silence>());
        Assembly assembly{"Fuzz"};
        Echo::Register(assembly);
        // With Echo registered, a well formed message can be decoded and reach the read callback,
        // not just be refused.
        VirtualWorld::Register(std::move(assembly));
        NetServices& hub = World::AddSingleton<NetServices>();

        const IPEndPoint anyPort{IPAddress::Loopback(), 0};
        socket_.Bind(anyPort);
        service_ = MakeRef<KService>(anyPort, script.ConsumeBool() ? ServiceType::Inner : ServiceType::Outer);
        address_ = service_->LocalEndPoint();
        const int32_t id = hub.AddService(service_);

        // A channel is announced once, and nothing is heard of it after its one failure.
        hub.RegisterAcceptCallback(id, [this](int64_t channelId, const std::optional<IPEndPoint>&) {
            Require(live_.insert(channelId).second);
        });
        hub.RegisterReadCallback(id, [this](int64_t channelId, int64_t actorId, const Ref<Object>& message) {
            Require(live_.contains(channelId));
            // Echoes the message, so that incoming data also exercises the sending side.
            NetServices::Instance->SendMessage(service_->Id, channelId, actorId, message);
        });
        hub.RegisterErrorCallback(
            id, [this](int64_t channelId, int32_t) { Require(live_.erase(channelId) == 1); });

        hub.CreateChannel(id, OwnConn, socket_.LocalEndPoint());
        Tell(Join(KcpProtocalType::SYN, PeerConn, 0U));
        Pass();
    }

    void Play()
    {
        for (int step = 0; step < MaxSteps && script_.remaining_bytes() > 0; ++step) {
            // Deliver what the last step caused before choosing a channel, so that failed ones
            // have left live_ and Get, whose result is dereferenced at once, is asked for a
            // channel that still exists.
            Pass();
            if (!live_.empty()) {
                // The set must not be empty here, or size() - 1 would wrap around.
                const auto index = script_.ConsumeIntegralInRange<size_t>(0, live_.size() - 1);
                Step(*service_->Get(*std::next(live_.begin(), static_cast<ptrdiff_t>(index))));
            }
        }
        Pass();

        // The service holds no channel that the main thread does not know of.
        for (const auto& [kcp, channel] : service_->KcpPtrChannels) {
            Require(live_.contains(channel->Id));
        }
        service_->Dispose();
        Require(service_->KcpPtrChannels.empty());
    }

private:
    // ConsumeEnum draws from 0 to kMaxValue, so the values must stay contiguous and kMaxValue must
    // name the last one.
    enum class Action { Raw, Addressed, Segment, Message, Split, Wait, Send, kMaxValue = Send };

    void Step(const KChannel& channel)
    {
        const uint32_t conn = channel.LocalConn();
        const auto tellSegment = [&](const WireBytes::Segment& segment) {
            Tell(Join(KcpProtocalType::MSG, channel.RemoteConn, segment.Encode()));
        };
        // Sequence numbers count up from 0 for each conversation, so these segments follow one
        // another and their data can get through to the message layer. The Segment action picks
        // its own number and leaves this count alone.
        const auto tellMessage = [&](Bytes data) {
            tellSegment({.conv = conn, .sn = nextSequence_[conn]++, .data = std::move(data)});
        };
        const auto byte = [&] { return script_.ConsumeIntegral<uint8_t>(); };

        switch (script_.ConsumeEnum<Action>()) {
        case Action::Raw:
            Tell(Data());
            break;
        case Action::Addressed: {
            // Read before the call, since the order in which function arguments are evaluated is
            // not fixed and the same script must mean the same steps with any compiler. The braces
            // of the Segment case do evaluate from left to right.
            const uint8_t type = byte();
            Tell(Join(type, channel.RemoteConn, conn, Data()));
            break;
        }
        case Action::Segment:
            tellSegment({.conv = conn,
                         .cmd = script_.ConsumeIntegralInRange(WireBytes::Push, WireBytes::WindowTell),
                         .frg = byte(),
                         .wnd = byte(),
                         .ts = service_->TimeNow() - byte(),
                         .sn = byte(),
                         .una = byte(),
                         .data = Data()});
            break;
        case Action::Message:
            tellMessage(Data());
            break;
        case Action::Split: {
            // An Echo whose pieces come within a few bytes of the total that it announces.
            constexpr size_t Piece = 2000;
            // An inner service expects an actor id ahead of the opcode, here all zeros. The text
            // alone has maxPacketSize characters, so the whole is larger than one packet may be.
            const Bytes whole =
                Join(Bytes(service_->ServiceType == ServiceType::Inner ? Packet::ActorIdLength : 0),
                     Echo::Opcode, Echo{std::string(KChannel::maxPacketSize, 'x')}.body.SerializeAsString());
            // The announced total may be up to 20 too small or too large, so the pieces run past
            // it, meet it or leave it unfilled.
            tellMessage(
                Join(0, static_cast<int32_t>(whole.size()) + script_.ConsumeIntegralInRange(-20, 20)));
            for (size_t sent = 0; sent < whole.size(); sent += Piece) {
                // The last piece takes what is left: 4500 bytes would go as 2000, 2000 and 500.
                tellMessage(Join(std::span{whole}.subspan(sent, std::min(Piece, whole.size() - sent))));
            }
            break;
        }
        case Action::Wait:
            // Either a small step of up to 255 or any 32-bit jump, which may also turn the clock
            // back.
            world_.now += script_.ConsumeBool() ? byte() : script_.ConsumeIntegral<int32_t>();
            break;
        case Action::Send:
            service_->Send(conn, 0, MakeRef<Echo>(std::string(script_.ConsumeIntegral<uint16_t>(), 'x')));
            break;
        }
    }

    // Some bytes, perhaps with padding, so that a short script can fill or overfill a datagram.
    Bytes Data()
    {
        Bytes data = script_.ConsumeBytes<uint8_t>(script_.ConsumeIntegral<uint8_t>());
        if (script_.ConsumeBool()) {
            // The padding is zeros. With 255 bytes of script and the full padding, the result
            // exceeds MaxSize by 255.
            data.resize(data.size() + script_.ConsumeIntegralInRange(0, KcpDatagram::MaxSize));
        }
        return data;
    }

    void Tell(const Bytes& datagram) { socket_.SendTo(datagram, address_); }

    static void Pass()
    {
        // The network half goes first, so that what it has read can reach the callbacks in the
        // same pass.
        NetServices::Instance->UpdateInNetThread();
        NetServices::Instance->UpdateInMainThread();
    }

    FuzzedDataProvider& script_;
    // Declared before the socket and the service, so that it is destroyed after them.
    VirtualWorld world_;
    UdpSocket socket_{AddressFamily::InterNetwork};
    Ref<KService> service_;
    IPEndPoint address_;
    // OwnConn is in from the start, because the fuzzer asks for that channel itself and the accept
    // callback is there for channels opened by a peer.
    std::set<int64_t> live_{OwnConn};
    std::map<uint32_t, uint32_t> nextSequence_;
};

}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider script{data, size};
    // A new Attack for each input brings a new world, socket and service, so a crash can be
    // repeated from its input alone.
    Orvo::Attack{script}.Play();
    return 0;
}
