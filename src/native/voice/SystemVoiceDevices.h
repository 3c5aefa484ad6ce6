// This machine's microphone, and the game's own audio device as the speaker. The microphone is held only
// while it is capturing.
#pragma once

#include <cstdint>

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
    std::chrono::milliseconds now() const override;

private:
    std::uint32_t microphone_ = 0;  // SDL's device id; 0 while closed
    std::shared_ptr<SampleQueue> captured_;
};

}  // namespace moonharbor::TZ
