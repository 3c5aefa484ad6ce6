// Sound that is made while it plays, such as other players' voices.
#pragma once

#include <cstdint>
#include <span>

namespace moonharbor::engine {

/// Samples a second, of every stream and of the microphone.
inline constexpr int kSampleRate = 48000;

class AudioStream {
public:
    virtual ~AudioStream() = default;

    /// Fills `samples` with the next mono samples, or with silence. Runs on the audio thread: it must not
    /// block, and must not touch the game.
    virtual void read(std::span<std::int16_t> samples) = 0;
};

}  // namespace moonharbor::engine
