// A real voice engine on simulated devices, which move sound in the same pieces as the real ones do.
#pragma once

#include <string>
#include <vector>

#include "native/voice/RelayVoiceEngine.h"
#include "support/voice/Speech.h"

namespace moonharbor::test {

class Caller {
public:
    static constexpr const char* kAppId = "harbour";
    static constexpr const char* kAppKey = "open sesame";

    /// In real time the engine runs its own thread, and tick() must be called every millisecond.
    explicit Caller(int relayPort, bool realTime = false);

    /// Initialises the engine and asks to join.
    TZ::VoiceResult join(const std::string& room, const std::string& appKey = kAppKey);

    /// From now on the microphone picks this up, whether it is open or not.
    void say(Recording speech);

    /// One millisecond of the devices' time.
    void tick();

    /// What has come out of the speaker since the last call, silence included.
    Recording takeHeard();

    /// Whether the engine holds the microphone, or waits for one.
    bool asksToCapture() const;
    void plugMicrophone(bool plugged);

    TZ::RelayVoiceEngine& engine() { return engine_; }
    std::vector<TZ::VoiceNotice> notices;

private:
    struct Devices;

    Devices* devices_ = nullptr;  // the engine owns them
    TZ::RelayVoiceEngine engine_;
};

}  // namespace moonharbor::test
