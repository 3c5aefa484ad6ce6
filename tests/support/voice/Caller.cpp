/*
 * Runs a voice engine on simulated devices whose clock and sound move only in tick(). Each tick
 * records one millisecond of speech and plays one; the samples cross through the queues that the
 * engine hands over when it starts capture or playback. What was played piles up until takeHeard()
 * fetches it.
 */
#include "support/voice/Caller.h"

#include <utility>

#include "native/voice/VoiceDevices.h"

namespace moonharbor::test {
namespace {

constexpr std::size_t kSamplesATick = engine::kSampleRate / 1000;

}  // namespace

struct Caller::Devices final : TZ::VoiceDevices {
    explicit Devices(bool isRealTime) : realTime(isRealTime) {}

    /// As the real devices do, it keeps the queue while no microphone is there, and fills it from when one
    /// is.
    bool startCapture(std::shared_ptr<TZ::SampleQueue> queue) override {
        captured = std::move(queue);
        return hasMicrophone;
    }

    bool startPlayback(std::shared_ptr<TZ::SampleQueue> queue) override {
        output = std::move(queue);
        return true;
    }

    void stopCapture() override { captured.reset(); }
    void stopPlayback() override { output.reset(); }
    bool runInRealTime() override { return realTime; }
    std::chrono::milliseconds now() const override { return std::chrono::milliseconds(ticks); }

    void capture() {
        for (std::size_t i = 0; i < kSamplesATick; ++i) {
            // Once the speech is spent, the microphone picks up silence and does not stop.
            recorded.push_back(spoken < speech.size() ? speech[spoken++] : std::int16_t{0});
        }
        if (recorded.size() < engine::kCaptureFrames) return;
        if (captured && hasMicrophone) captured->write(recorded);
        // A piece that nobody took is dropped as well, so a late capture finds no backlog.
        recorded.clear();
    }

    /// One buffer is always fetched ahead of the one being heard.
    void play() {
        constexpr std::size_t kBuffer = engine::kPlaybackFrames;
        // Fetches when less than a whole buffer would be left after this tick. Were kBuffer 480 at
        // 48 samples a tick, ticks 1 and 2 would fetch, then 11, 21 and so on.
        if (fetched.size() < kBuffer + kSamplesATick) {
            fetched.resize(fetched.size() + kBuffer);
            // resize() has filled the new piece with zeros, so without a queue it is heard as
            // silence.
            if (output) output->read(std::span(fetched).last(kBuffer));
        }
        heard.insert(heard.end(), fetched.begin(), fetched.begin() + kSamplesATick);
        fetched.erase(fetched.begin(), fetched.begin() + kSamplesATick);
    }

    const bool realTime;
    bool hasMicrophone = true;
    // Atomic, since in real time the engine's own thread may read it through now().
    std::atomic<int> ticks = 0;
    std::shared_ptr<TZ::SampleQueue> captured;
    std::shared_ptr<TZ::SampleQueue> output;
    Recording speech;
    std::size_t spoken = 0;
    Recording recorded;
    Recording fetched;
    Recording heard;
};

// devices_ is declared ahead of engine_ and so is set first; the engine then takes ownership of
// that same object.
Caller::Caller(int relayPort, bool realTime)
    : devices_(new Devices(realTime)), engine_(std::unique_ptr<Devices>(devices_), [relayPort] {
          return TZ::RelayAddress{"127.0.0.1", relayPort};
      }) {
    engine_.setNotify([this](const TZ::VoiceNotice& notice) { notices.push_back(notice); });
}

TZ::VoiceResult Caller::join(const std::string& room, const std::string& appKey) {
    engine_.setAppInfo(kAppId, appKey, "someone");
    engine_.init();
    return engine_.joinTeamRoom(room, 5000);
}

void Caller::say(Recording speech) {
    devices_->speech = std::move(speech);
    devices_->spoken = 0;
}

void Caller::tick() {
    ++devices_->ticks;
    devices_->capture();
    devices_->play();
}

Recording Caller::takeHeard() {
    return std::exchange(devices_->heard, {});
}

bool Caller::asksToCapture() const {
    return devices_->captured != nullptr;
}

void Caller::plugMicrophone(bool plugged) {
    devices_->hasMicrophone = plugged;
}

}  // namespace moonharbor::test
