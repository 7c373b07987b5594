// The time for each pipelined 100-byte echo, through the hub and through a plain Asio server.
// One thread plays the client and the server, the hub's two threads included, so that CPU time covers
// all the work and none of the waiting. The client is the same for both sides.

#include "harness/Comparison.h"
#include "net-echo/Echo.h"
#include "net/hub/NetServices.h"
#include "net/tcp/TService.h"
#include "support/VirtualWorld.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>

#include <thread>

namespace Orvo {

namespace {

namespace asio = boost::asio;
using boost::system::error_code;
using Tcp = asio::ip::tcp;
using Bytes = std::vector<uint8_t>;

constexpr size_t DataSize = 100;
constexpr int BurstSize = 64;
constexpr int MaxBurstsInFlight = 8;
constexpr size_t PrefixSize = 2;
constexpr size_t HeaderSize = 4;

void AppendFrame(Bytes& bytes, const Wire::Echo& echo)
{
    const size_t start = bytes.size();
    const size_t size = echo.ByteSizeLong() + HeaderSize - PrefixSize;
    bytes.insert(bytes.end(),
                 {uint8_t(size), uint8_t(size >> 8), uint8_t(Echo::Opcode), uint8_t(Echo::Opcode >> 8)});
    bytes.resize(start + PrefixSize + size);
    echo.SerializeWithCachedSizesToArray(bytes.data() + start + HeaderSize);
}

// Sends a burst of messages for each step of the server, without waiting for the earlier ones, and
// checks all that comes back.
template <class RunServer>
void RunClient(benchmark::State& state, uint16_t port, RunServer runServer)
{
    Wire::Echo echo;
    echo.set_data(std::string(DataSize, 'x'));
    Bytes burst;
    for (int count = 0; count < BurstSize; ++count) {
        AppendFrame(burst, echo);
    }

    asio::io_context context;
    Tcp::socket socket{context};
    socket.connect({asio::ip::address_v4::loopback(), port});
    socket.set_option(Tcp::no_delay{true});
    socket.non_blocking(true);
    Bytes answer(burst.size());
    size_t answered = 0;
    int inFlight = 0;
    const auto step = [&] {
        runServer();
        error_code error;
        answered += socket.read_some(asio::buffer(answer) + answered, error);
        if (error && error != asio::error::would_block) {
            throw boost::system::system_error{error};
        }
        if (answered == answer.size()) {
            if (answer != burst) {
                state.SkipWithError("the echo differs");
            }
            answered = 0;
            --inFlight;
        }
    };
    while (state.KeepRunningBatch(BurstSize)) {
        asio::write(socket, asio::buffer(burst));
        ++inFlight;
        do {
            step();
        } while (inFlight == MaxBurstsInFlight);
    }
}

void ThroughTheHub(benchmark::State& state)
{
    const VirtualWorld world;
    VirtualWorld::Open(nullptr);
    Assembly assembly{"Bench"};
    Echo::Register(assembly);
    VirtualWorld::Register(std::move(assembly));
    NetServices& hub = World::AddSingleton<NetServices>();

    const auto service = MakeRef<TService>(IPEndPoint{IPAddress::Loopback(), 0}, ServiceType::Outer);
    const int32_t id = hub.AddService(service);
    hub.RegisterAcceptCallback(id, [](int64_t, const std::optional<IPEndPoint>&) {});
    hub.RegisterReadCallback(id, [&](int64_t channelId, int64_t actorId, const Ref<Object>& message) {
        hub.SendMessage(id, channelId, actorId, message);
    });

    RunClient(state, service->LocalEndPoint().port, [&] {
        hub.UpdateInNetThread();
        hub.UpdateInMainThread();
    });
}

// Decodes each message into an object of its own, encodes it again, and answers each read in one write.
class PlainServer {
public:
    PlainServer()
    {
        acceptor_.async_accept(socket_, [this](error_code) {
            socket_.set_option(Tcp::no_delay{true});
            Read();
        });
    }

    [[nodiscard]] uint16_t Port() const { return acceptor_.local_endpoint().port(); }
    void Poll() { context_.poll(); }

private:
    void Read()
    {
        socket_.async_read_some(asio::buffer(input_) + held_, [this](error_code error, size_t count) {
            if (!error) {
                held_ += count;
                Answer();
            }
        });
    }

    void Answer()
    {
        output_.clear();
        size_t next = 0;
        while (held_ - next >= PrefixSize) {
            const uint8_t* frame = input_.data() + next;
            const size_t size = PrefixSize + (frame[0] | frame[1] << 8);
            if (held_ - next < size) {
                break;
            }
            Wire::Echo echo;
            if ((frame[2] | frame[3] << 8) == Echo::Opcode &&
                echo.ParseFromArray(frame + HeaderSize, static_cast<int>(size - HeaderSize))) {
                AppendFrame(output_, echo);
            }
            next += size;
        }
        held_ -= next;
        std::memmove(input_.data(), input_.data() + next, held_);
        asio::async_write(socket_, asio::buffer(output_), [this](error_code error, size_t) {
            if (!error) {
                Read();
            }
        });
    }

    asio::io_context context_{1};
    Tcp::acceptor acceptor_{context_, {asio::ip::address_v4::loopback(), 0}};
    Tcp::socket socket_{context_};
    Bytes input_ = Bytes(PrefixSize + UINT16_MAX);
    size_t held_ = 0;
    Bytes output_;
};

void ThroughPlainAsio(benchmark::State& state)
{
    PlainServer server;
    RunClient(state, server.Port(), [&] { server.Poll(); });
}

}

}

int main(int argc, char** argv)
{
    // Until a process has had a second thread its locks and reference counts skip their atomic steps,
    // which would flatter the hub.
    std::thread{[] {}}.join();
    return Orvo::RunComparisons(
        argc, argv,
        {{.name = "tcp", .ours = Orvo::ThroughTheHub, .peer = Orvo::ThroughPlainAsio, .maxRatio = 1.25}});
}
