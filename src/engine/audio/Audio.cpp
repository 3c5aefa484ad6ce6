#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace moonharbor::engine {
namespace {

constexpr std::size_t kRecentEffects = 64;

std::string locate(const std::string& path) {
    return Files::getInstance().fullPath(path);
}

}  // namespace

struct Audio::Device {
    std::future<std::unique_ptr<Mixer>> opening = Mixer::openInBackground();
    std::unique_ptr<Mixer> mixer;
};

Audio::Audio(AudioOutput output) {
    if (output == AudioOutput::Device) device_ = std::make_unique<Device>();
}

Audio::~Audio() = default;

Mixer* Audio::mixer() {
    if (!device_) return nullptr;
    if (device_->opening.valid()) {
        try {
            device_->mixer = device_->opening.get();
            device_->mixer->setMusicVolume(musicVolume_);
            device_->mixer->setEffectsVolume(effectsVolume_);
        } catch (const Mixer::Unavailable& error) {
            trace("no audio device, so the game is silent: {}", error.what());
            device_.reset();
            return nullptr;
        }
    }
    return device_->mixer.get();
}

bool Audio::hasDevice() {
    return mixer() != nullptr;
}

void Audio::closeDevice() {
    stopMusic();
    stopAllEffects();
    device_.reset();
}

void Audio::playMusic(const std::string& path, bool loop) {
    Mixer* output = mixer();
    const bool started = output ? output->playMusic(locate(path), loop) : Files::getInstance().exists(path);
    musicPath_ = started ? path : std::string();
    musicPaused_ = false;
}

void Audio::stopMusic(bool releaseData) {
    musicPath_.clear();
    if (Mixer* output = mixer()) output->stopMusic(releaseData);
}

void Audio::pauseMusic() {
    musicPaused_ = true;
    if (Mixer* output = mixer()) output->setMusicPaused(true);
}

void Audio::resumeMusic() {
    musicPaused_ = false;
    if (Mixer* output = mixer()) output->setMusicPaused(false);
}

bool Audio::isMusicPlaying() {
    if (musicPath_.empty() || musicPaused_) return false;
    Mixer* output = mixer();
    return !output || !output->hasMusicEnded();
}

EffectHandle Audio::playEffect(const std::string& path, bool loop) {
    const EffectHandle handle{++effectsStarted_};
    if (recentEffects_.size() == kRecentEffects) recentEffects_.erase(recentEffects_.begin());
    recentEffects_.push_back({handle, path, loop});
    if (Mixer* output = mixer()) output->playEffect(locate(path), loop, handle);
    return handle;
}

void Audio::stopEffect(EffectHandle handle) {
    const auto effect = std::ranges::find(recentEffects_, handle, &StartedEffect::handle);
    if (effect != recentEffects_.end()) effect->stopped = true;
    if (Mixer* output = mixer()) output->stopEffect(handle);
}

void Audio::resumeEffect(EffectHandle handle) {
    if (Mixer* output = mixer()) output->resumeEffect(handle);
}

void Audio::stopAllEffects() {
    for (StartedEffect& effect : recentEffects_) {
        effect.stopped = true;
    }
    if (Mixer* output = mixer()) output->stopAllEffects();
}

void Audio::pauseAllEffects() {
    if (Mixer* output = mixer()) output->setEffectsPaused(true);
}

void Audio::resumeAllEffects() {
    if (Mixer* output = mixer()) output->setEffectsPaused(false);
}

void Audio::preloadEffect(const std::string& path) {
    if (Mixer* output = mixer()) output->loadEffect(locate(path));
}

void Audio::unloadEffect(const std::string& path) {
    if (Mixer* output = mixer()) output->unloadEffect(locate(path));
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.F, 1.F);
    if (device_ && device_->mixer) device_->mixer->setMusicVolume(musicVolume_);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.F, 1.F);
    if (device_ && device_->mixer) device_->mixer->setEffectsVolume(effectsVolume_);
}

void Audio::setStream(std::shared_ptr<AudioStream> stream) {
    if (Mixer* output = mixer()) output->setStream(std::move(stream));
}

}  // namespace moonharbor::engine
