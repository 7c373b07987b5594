// The processor time that it takes to move 100 MB between two protocol objects in memory, with the
// settings of an Inner channel. transfer.go does the same with the Go library. That one reads the real
// clock and flushes only once in each interval, so both sides sleep between rounds, which is not counted.

#include "core/toolbox/process/Process.h"
#include "harness/Comparison.h"
#include "net/kcp/protocol/KcpConnection.h"

#include <ctime>
#include <istream>
#include <thread>

namespace Orvo {

namespace {

using benchmark::State;

constexpr size_t MessageSize = 10'000;
constexpr uint32_t Messages = 10'000;
constexpr size_t Window = 1024;
constexpr int32_t IntervalMs = 10;

// Time spent asleep does not count towards this clock.
double ThreadSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

void Ours(State& state)
{
    // Each connection's output calls the other's Input, so one has to exist first. The optional
    // gives the receiver something to refer to; it must send nothing before `emplace`.
    std::optional<KcpConnection> sender;
    KcpConnection receiver{1, [&](std::span<const uint8_t> datagram) { sender->Input(datagram); }};
    sender.emplace(1, [&](std::span<const uint8_t> datagram) { receiver.Input(datagram); });
    for (KcpConnection* connection : {&*sender, &receiver}) {
        connection->SetNoDelay(true);
        connection->SetInterval(IntervalMs);
        connection->SetFastResend(2);
        connection->SetCongestionControl(false);
        connection->SetSendWindow(Window);
        connection->SetReceiveWindow(Window);
    }
    std::vector<uint8_t> outgoing(MessageSize);
    std::vector<uint8_t> incoming(MessageSize);

    while (state.KeepRunning()) {
        double seconds = 0;
        // `now` is a clock of its own that advances 10 ms a round, however long the sleep really
        // took. It restarts at 0 with the message numbers, which fits the single iteration that a
        // self-timed turn does with new connections.
        for (uint32_t sent = 0, received = 0, now = 0; received < Messages; now += IntervalMs) {
            std::this_thread::sleep_for(std::chrono::milliseconds{IntervalMs});
            const double start = ThreadSeconds();
            // Queues messages until a window's worth of segments is waiting, so the backlog stays
            // bounded.
            for (; sent < Messages && sender->WaitingSegments() < Window; ++sent) {
                // The message's number fills its last four bytes, from offset 9,996, where the
                // receiving loop looks for it.
                LittleEndian::Write(outgoing, MessageSize - sizeof(sent), sent);
                static_cast<void>(sender->Send(outgoing));
            }
            // Datagrams go straight into the receiver during this call, so their messages can be
            // read in the same round. The receiver's update then sends its replies back the same
            // way.
            sender->Update(now);
            while (receiver.Receive(incoming)) {
                // Messages must come in order, so a missing, repeated or swapped one shows as a
                // wrong number.
                if (LittleEndian::Read<uint32_t>(incoming, MessageSize - sizeof(sent)) != received++) {
                    state.SkipWithError("a message was lost");
                    return;
                }
            }
            receiver.Update(now);
            seconds += ThreadSeconds() - start;
        }
        state.SetIterationTime(seconds);
    }
}

void GoLibrary(State& state)
{
    while (state.KeepRunning()) {
        Process transfer{ORVO_KCP_TRANSFER, {}, "."};
        double seconds = 0;
        // The program prints its seconds. A figure counts only if it can be read and the program
        // then exits with 0.
        if (!(transfer.StandardOutput() >> seconds) || transfer.ExitCode().get() != 0) {
            state.SkipWithError("the Go program failed");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

}

}

int main(int argc, char** argv)
{
    using namespace Orvo;
    // Without `selfTimed` the Go side would be charged this thread's processor time, which leaves
    // out the work of the child process.
    return RunComparisons(
        argc, argv, {{.name = "kcp", .ours = Ours, .peer = GoLibrary, .maxRatio = 1.0, .selfTimed = true}});
}
