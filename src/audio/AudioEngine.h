// A conventional audio-engine face over the native sound command, with two switches of its own. The command
// knows no volumes, handles or preloading, so those operations do nothing; screens use SoundManager instead.
// Nothing in the client calls it; only its tests do. It is for a build whose sound goes through the native
// command rather than the engine's audio: the sound manager would then play through it and set `setMusicOn`
// and `setEffectOn` with its own switches. `preloadMusic`, `rewindMusic`, `willPlayMusic`, `pauseEffect` and
// the volumes only complete that face.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/audio/Audio.h"
#include "native/SoundCommand.h"

namespace moonharbor {

class AudioEngine {
public:
    using Command = std::function<decltype(TZ::_playSound)>;

    explicit AudioEngine(Command send = TZ::_playSound) : send_(std::move(send)) {}

    void setMusicOn(bool on);
    void setEffectOn(bool on) { effectOn_ = on; }

    /// Music started while its switch is off is paused at once.
    void playMusic(const std::string& path, bool loop);
    void stopMusic(bool releaseData);

    /// Each acts only when it agrees with the music switch.
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const { return musicOn_; }

    void playEffect(const std::string& path, bool loop);
    void stopEffect(engine::EffectHandle handle);
    void resumeEffect(engine::EffectHandle handle);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();

    void destroyInstance();

    float getMusicVolume() const { return 0; }
    void setMusicVolume(float) {}
    void preloadMusic(const std::string&) {}
    void rewindMusic() {}
    std::optional<bool> willPlayMusic() const { return std::nullopt; }
    void pauseEffect(engine::EffectHandle) {}
    float getEffectsVolume() const { return 0; }
    void setEffectsVolume(float) {}
    void preloadEffect(const std::string&) {}
    void unloadEffect(const std::string&) {}
    static AudioEngine* getInstance() { return nullptr; }

private:
    Command send_;
    bool musicOn_ = true;
    bool effectOn_ = true;
};

}  // namespace moonharbor
