// Sound that is made while it plays, such as other players' voices, and sound that is heard while it is
// made, such as the player's own.
#pragma once

#include <cstdint>
#include <span>

namespace moonharbor::engine {

/// Samples a second, of every stream and of the microphone.
inline constexpr int kSampleRate = 48000;

/// Frames of the playback device's buffer, 20 ms, in which streams are read. Voice is played through it, so
/// it is as short as a busy machine allows: at 10 ms the sound server ran dry while other work held the
/// cores.
inline constexpr int kPlaybackFrames = 960;

/// Frames of the microphone's buffer, 10 ms: half a voice frame.
inline constexpr int kCaptureFrames = 480;

class AudioStream {
public:
    virtual ~AudioStream() = default;

    /// Fills `samples` with the next mono samples, or with silence. Runs on the audio thread: it must not
    /// block, and must not touch the game.
    virtual void read(std::span<std::int16_t> samples) = 0;
};

class AudioSink {
public:
    virtual ~AudioSink() = default;

    /// Takes the mono samples that the microphone heard next. Runs on the audio thread, as `read` does.
    virtual void write(std::span<const std::int16_t> samples) = 0;
};

}  // namespace moonharbor::engine
