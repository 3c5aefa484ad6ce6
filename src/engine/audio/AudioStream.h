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

/// Frames of the microphone's buffer through SDL's own PipeWire backend, 20 ms: a whole voice frame. PipeWire
/// runs all its devices at the shortest cycle that a stream asks for, and each of SDL's streams must then be
/// served within every cycle; at 10 ms that was every 5.3 ms, and streams missed cycles while other work held
/// the cores. A PulseAudio server buffers for its clients, and there 20 ms added up to 16 ms of mouth to ear.
inline constexpr int kPipeWireCaptureFrames = 960;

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
