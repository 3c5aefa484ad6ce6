// The open speaker: mixes whoever is talking, and keeps the device's queue just full enough.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "native/voice/SampleQueue.h"
#include "native/voice/Talker.h"

namespace moonharbor::TZ {

class VoicePlayback {
public:
    /// One more who starts to talk is not heard until one of them stops.
    static constexpr int kMostTalkers = 5;

    explicit VoicePlayback(std::shared_ptr<SampleQueue> output) : output_(std::move(output)) {}

    void receive(const wire::VoiceFrame& frame);

    using Time = std::chrono::milliseconds;

    /// To be called every few milliseconds. The device's appetite sets the pace, so there is no clock to
    /// drift; `now` only times the wait for a frame that is a little late.
    void refill(Time now);

    /// How many members are being heard.
    int talking() const;

private:
    /// True while a talker's next frame is still on its way and there is time to wait for it.
    bool awaitsLateFrame(Time now);
    SoundFrame mix();

    std::shared_ptr<SampleQueue> output_;
    std::map<std::uint32_t, Talker> talkers_;
    SoundFrame mixed_{};
    std::size_t mixedTaken_ = mixed_.size();  // of mixed_, already in the queue
    std::optional<Time> awaitedSince_;
};

}  // namespace moonharbor::TZ
