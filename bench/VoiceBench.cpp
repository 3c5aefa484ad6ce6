// Voice through two real engines, each on its own thread, and the relay, over loopback and in real time. The
// devices are simulated with the real ones' buffers, which count towards the latency; the game never polls.
#include <algorithm>
#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>

#include "devserver/voice/VoiceRelay.h"
#include "engine/audio/AudioStream.h"
#include "support/voice/BadLine.h"
#include "support/voice/Caller.h"

namespace moonharbor::test {
namespace {

constexpr int kSeconds = 10;
constexpr int kUdpAndIpHeaders = 28;

class Conversation {
public:
    Conversation() {
        talker.join("room1");
        listener.join("room1");
        run(300);
        talker.engine().openMic();
        listener.engine().openSpeaker();
    }

    /// Says it, and gives what was heard from the same instant on.
    Recording carry(const Recording& speech) {
        uplink.sentByEngine.clear();
        listener.takeHeard();
        talker.say(speech);
        run(kSeconds * 1000);
        return listener.takeHeard();
    }

    devserver::VoiceRelay relay{"127.0.0.1", 0, {Caller::kAppId, Caller::kAppKey}};
    BadLine uplink{relay.port()};
    BadLine downlink{relay.port()};
    Caller talker{uplink.port(), true};
    Caller listener{downlink.port(), true};

private:
    /// A late tick is not made up for: devices do not deliver faster than sound.
    void run(int milliseconds) {
        using namespace std::chrono;
        auto due = steady_clock::now();
        for (int i = 0; i < milliseconds; ++i) {
            due = std::max(due + 1ms, steady_clock::now() - 1ms);
            std::this_thread::sleep_until(due);
            talker.tick();
            uplink.tick();
            relay.step(0.001);
            downlink.tick();
            listener.tick();
        }
    }
};

/// How late the quarter second of `speech` that begins at `second` was heard.
double latencyMs(std::span<const std::int16_t> heard, std::span<const std::int16_t> speech, int second) {
    const int start = second * engine::kSampleRate;
    return 1000 * findIn(heard.subspan(start, engine::kSampleRate / 2),
                         speech.subspan(start, engine::kSampleRate / 4))
                      .seconds;
}

/// Arguments: loss in percent, jitter in milliseconds.
void VoiceConversation(benchmark::State& state) {
    const Recording speech = makeSpeech(kSeconds);
    Conversation conversation;
    conversation.downlink.faults = {static_cast<double>(state.range(0)) / 100,
                                    static_cast<int>(state.range(1))};
    Recording heard;
    for ([[maybe_unused]] auto _ : state) {
        heard = conversation.carry(speech);
    }

    double worstLatency = 0;
    for (int second = 0; second < kSeconds; ++second) {
        worstLatency = std::max(worstLatency, latencyMs(heard, speech, second));
    }
    std::size_t bytes = 0;
    for (const auto& datagram : conversation.uplink.sentByEngine) {
        bytes += datagram.size() + kUdpAndIpHeaders;
    }
    state.counters["worst_latency_ms"] = worstLatency;
    state.counters["kbit_per_s"] = static_cast<double>(bytes) * 8 / 1000 / kSeconds;
    state.counters["longest_gap_ms"] = 1000 * longestGap(std::span(heard).subspan(engine::kSampleRate / 5));
}
BENCHMARK(VoiceConversation)
    ->ArgNames({"loss", "jitter"})
    ->Args({0, 0})
    ->Args({10, 40})
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace moonharbor::test
