// This machine's microphone and the game's own audio device as the speaker, both through the engine's audio,
// which opens them again when they come back after a loss. The microphone is held only while it captures.
#pragma once

#include "native/voice/VoiceDevices.h"

namespace moonharbor::TZ {

class SystemVoiceDevices final : public VoiceDevices {
public:
    ~SystemVoiceDevices() override { stopCapture(); }

    bool startCapture(std::shared_ptr<SampleQueue> captured) override;
    void stopCapture() override;
    bool startPlayback(std::shared_ptr<SampleQueue> output) override;
    void stopPlayback() override;
    bool runInRealTime() override;
    void enterRealTimeThread() override;
    std::chrono::milliseconds now() const override;
};

}  // namespace moonharbor::TZ
