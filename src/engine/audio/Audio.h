// Music and sound effects by path. Without a device everything works the same and nothing is heard; a file
// that is missing or is no sound is silence.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Service.h"

namespace moonharbor::engine {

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

    /// The device opens in the background; the first sound waits for it if it has to.
    explicit Audio(AudioOutput output);
    ~Audio();

    bool hasDevice();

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

private:
    struct Device;

    /// Null when there is no device.
    Mixer* mixer();

    std::unique_ptr<Device> device_;
    std::string musicPath_;
    bool musicPaused_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    std::int64_t effectsStarted_ = 0;
    std::vector<StartedEffect> recentEffects_;
};

}  // namespace moonharbor::engine
