// The open capture device. It writes what it hears into a sink on SDL's audio thread, and is held only
// while the player talks. Only Audio uses it.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioStream.h"

namespace moonharbor::engine {

class Microphone {
public:
    /// Null when no microphone opens. The monitor of an output is never taken for one.
    static std::unique_ptr<Microphone> open(std::shared_ptr<AudioSink> sink);

    Microphone(std::uint32_t device, std::shared_ptr<AudioSink> sink);
    ~Microphone();
    Microphone(const Microphone&) = delete;
    Microphone& operator=(const Microphone&) = delete;

private:
    std::uint32_t device_;  // SDL's id
    std::shared_ptr<AudioSink> sink_;
};

}  // namespace moonharbor::engine
