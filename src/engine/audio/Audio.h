// Music and sound effects by path, the voice that is mixed over them, and the microphone. Without a device
// everything works the same and nothing is heard; a file that is missing or is no sound is silence. A device
// that goes away, as when the sound server restarts, is opened again in the background every second or two,
// and once it is back the music goes on from where it would be by then, and the stream and the microphone
// carry on.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Service.h"
#include "engine/scene/Scheduler.h"

namespace moonharbor::engine {

class AudioSink;
class AudioStream;
class Mixer;

/// Names one playing of an effect. Handles are never reused, so a stale one stops nothing.
enum class EffectHandle : std::int64_t {};

enum class AudioOutput { None, Device };

class Audio : public Service<Audio> {
public:
    struct StartedEffect {
        EffectHandle handle;
        std::string path;
        bool loop = false;
        bool stopped = false;  // by a caller, as opposed to having played out
    };

    /// The device opens in the background; the first sound waits for it if it has to. A lost device is
    /// noticed and opened again by the scheduler's frames, if there is a scheduler.
    explicit Audio(AudioOutput output);
    ~Audio();

    /// Whether a device is open now.
    bool hasDevice();

    /// Whether sound goes to a device, now or once a lost one is back.
    bool playsToDevice();

    /// Gives the device back; the rest of the run is silent.
    void closeDevice();

    void playMusic(const std::string& path, bool loop = true);
    void stopMusic(bool releaseData = false);
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying();

    /// The music that is playing or paused; empty when there is none.
    const std::string& getMusicPath() const { return musicPath_; }

    EffectHandle playEffect(const std::string& path, bool loop = false);
    void stopEffect(EffectHandle handle);
    void resumeEffect(EffectHandle handle);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);

    /// The last few dozen effects that were asked for, oldest first.
    const std::vector<StartedEffect>& getRecentEffects() const { return recentEffects_; }

    /// Volumes run from 0 to 1.
    float getMusicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);

    /// Mixes `stream` over music and effects, at its own level. Null takes it off again.
    void setStream(std::shared_ptr<AudioStream> stream);

    /// Opens the microphone into `sink` and keeps it open, through the loss of a device too, until
    /// stopCapture(). False when no microphone opens now: it is then tried again on the lost device's
    /// cadence, and as soon as the output is back, and `sink` hears from when one opens.
    bool startCapture(std::shared_ptr<AudioSink> sink);
    void stopCapture();

private:
    struct Device;

    /// Null when there is no device. Waits for the first opening, never for a later one.
    Mixer* mixer();

    /// Takes over the device that the background has opened, or its failure.
    void finishOpening();
    void restore();

    /// The scheduler's poll.
    void watch(double seconds);
    double idleFor() const;
    void loseOutput();
    void retry();
    void openMicrophone();
    void scheduleRetry();
    bool waitsToRetry() const;

    /// Leaves the run silent, as without a device.
    void dropDevice();

    std::unique_ptr<Device> device_;
    std::optional<Scheduler::Id> watching_;
    std::shared_ptr<AudioStream> stream_;
    std::shared_ptr<AudioSink> captureSink_;
    std::string musicPath_;
    bool musicLoops_ = true;
    bool musicPaused_ = false;
    bool effectsPaused_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    std::int64_t effectsStarted_ = 0;
    std::vector<StartedEffect> recentEffects_;
};

}  // namespace moonharbor::engine
