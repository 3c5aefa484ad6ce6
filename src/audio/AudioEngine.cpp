/*
 * Turns audio calls into commands on the music or the effects channel, sent through a function
 * given at construction. The command's text is a path to play or a word such as "pause", and its
 * last argument a flag, a handle or 0.
 */
#include "audio/AudioEngine.h"

#include "engine/base/Log.h"

namespace moonharbor {

using enum TZ::SoundChannel;

void AudioEngine::setMusicOn(bool on) {
    // Set first, because resumeMusic() and pauseMusic() test it and would otherwise send nothing
    // on a change.
    musicOn_ = on;
    on ? resumeMusic() : pauseMusic();
}

void AudioEngine::playMusic(const std::string& path, bool loop) {
    trace("===== playMusic =====");
    send_(Music, path, loop);
    // Leaves the switch as it is, but sends "resume" or "pause" after the path.
    setMusicOn(musicOn_);
}

void AudioEngine::stopMusic(bool releaseData) {
    trace("===== stopMusic =====");
    send_(Music, "stop", releaseData);
}

void AudioEngine::pauseMusic() {
    if (!musicOn_) send_(Music, "pause", 0);
}

void AudioEngine::resumeMusic() {
    if (musicOn_) send_(Music, "resume", 0);
}

void AudioEngine::playEffect(const std::string& path, bool loop) {
    trace("===== playEffect =====");
    if (effectOn_) send_(Effects, path, loop);
}

void AudioEngine::stopEffect(engine::EffectHandle handle) {
    send_(Effects, "stopEffect", static_cast<std::int64_t>(handle));
}

void AudioEngine::resumeEffect(engine::EffectHandle handle) {
    send_(Effects, "resumeEffect", static_cast<std::int64_t>(handle));
}

void AudioEngine::stopAllEffects() {
    send_(Effects, "stop", 0);
}

void AudioEngine::pauseAllEffects() {
    send_(Effects, "pause", 0);
}

void AudioEngine::resumeAllEffects() {
    send_(Effects, "resume", 0);
}

void AudioEngine::destroyInstance() {
    send_(Music, "destroy", 0);
}

}  // namespace moonharbor
