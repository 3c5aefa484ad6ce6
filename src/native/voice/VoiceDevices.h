// The microphone, the speaker and the clock they run on. Sound crosses only through the two queues.
#pragma once

#include <chrono>
#include <memory>

#include "native/voice/SampleQueue.h"

namespace moonharbor::TZ {

class VoiceDevices {
public:
    virtual ~VoiceDevices() = default;

    /// False when no microphone opens now. Until stopCapture() the devices go on trying, and `captured`
    /// hears from when one opens.
    virtual bool startCapture(std::shared_ptr<SampleQueue> captured) = 0;
    virtual void stopCapture() = 0;

    /// False when there is no speaker.
    virtual bool startPlayback(std::shared_ptr<SampleQueue> output) = 0;
    virtual void stopPlayback() = 0;

    /// Whether the devices run by themselves, and so must be served however slow the game's frames are.
    virtual bool runInRealTime() = 0;

    /// Called first on the thread that then serves them, which the system may be asked to run ahead of
    /// ordinary work: a busy machine must not leave holes in the sound.
    virtual void enterRealTimeThread() {}

    /// Never goes back. May be asked from any thread.
    virtual std::chrono::milliseconds now() const = 0;
};

}  // namespace moonharbor::TZ
