/*
 * Passes music and effects to the engine's audio, subject to two switches, and records the loaded
 * effects by full path. playSound() and preLoadSoundList() fill that registry through load(), and
 * unLoadSound() empties it.
 */
#include "audio/SoundManager.h"

namespace moonharbor {
namespace {

constexpr std::string_view kSoundFolder = "res/sound/";
constexpr float kMusicVolume = 0.1F;
constexpr float kEffectsVolume = 1;

engine::Audio& audio() {
    return engine::Audio::getInstance();
}

// "click.mp3" becomes "res/sound/click.mp3", while a path that already contains the folder stays
// as it is. Applying it twice is therefore harmless, which unloadAllSound() relies on when it
// passes full paths on.
std::string fullSoundPath(std::string_view path) {
    const bool isFull = path.find(kSoundFolder) != std::string_view::npos;
    return std::string(isFull ? "" : kSoundFolder).append(path);
}

}  // namespace

void SoundManager::init(EventDispatcher* roomBus) {
    isMusicEnabled_ = true;
    isSoundEnabled_ = true;
    audio().setMusicVolume(kMusicVolume);
    audio().setEffectsVolume(kEffectsVolume);
    roomBus_ = roomBus;
    if (!roomBus) return;
    roomBus->addEventListener(MUSIC_PAUSE, &SoundManager::pauseMusic, this);
    roomBus->addEventListener(MUSIC_RESUME, &SoundManager::resumeMusic, this);
}

void SoundManager::release() {
    // The bus may be gone already; then there is nothing to unsubscribe from.
    if (const auto roomBus = roomBus_.lock()) roomBus->removeEventListeners(this);
    stopSound();
}

void SoundManager::playMusic(std::string_view path) {
    if (!isMusicEnabled_ || path.empty()) return;
    audio().setMusicVolume(kMusicVolume);
    audio().playMusic(fullSoundPath(path));
}

void SoundManager::stopMusic() {
    audio().stopMusic();
}

void SoundManager::pauseMusic() {
    audio().pauseMusic();
}

void SoundManager::resumeMusic() {
    audio().resumeMusic();
}

bool SoundManager::isMusicPlaying() const {
    return audio().isMusicPlaying();
}

std::optional<SoundHandle> SoundManager::playSound(std::string_view path, bool loop, bool keep) {
    if (!isSoundEnabled_) return std::nullopt;
    const std::string fullPath = fullSoundPath(path);
    lastSoundHandle_ = audio().playEffect(fullPath, loop);
    load(fullPath, keep);
    return lastSoundHandle_;
}

void SoundManager::stopSound(std::optional<SoundHandle> handle) {
    if (!handle) handle = lastSoundHandle_;
    if (handle) audio().stopEffect(*handle);
}

bool SoundManager::musicEnabled(std::optional<bool> enabled) {
    // Only a real change may act: switching off twice would save the muted volume 0 as the one to
    // restore.
    if (enabled && *enabled != isMusicEnabled_) {
        isMusicEnabled_ = *enabled;
        if (!isMusicEnabled_) musicVolume_ = audio().getMusicVolume();
        audio().setMusicVolume(isMusicEnabled_ ? musicVolume_ : 0);
    }
    return isMusicEnabled_;
}

bool SoundManager::soundEnabled(std::optional<bool> enabled) {
    if (enabled && *enabled != isSoundEnabled_) {
        isSoundEnabled_ = *enabled;
        if (!isSoundEnabled_) soundVolume_ = audio().getEffectsVolume();
        audio().setEffectsVolume(isSoundEnabled_ ? soundVolume_ : 0);
    }
    return isSoundEnabled_;
}

void SoundManager::preLoadSoundList(const SoundList& list) {
    for (const auto& [path, keep] : list) {
        load(fullSoundPath(path), keep);
    }
}

void SoundManager::unLoadSound(std::string_view path, bool force) {
    const auto entry = listLoadedSound_.find(fullSoundPath(path));
    if (entry == listLoadedSound_.end() || !entry->second || !force) return;
    audio().unloadEffect(entry->first);
    listLoadedSound_.erase(entry);
}

void SoundManager::unloadAllSound(bool force) {
    // Walks a copy, because unLoadSound() erases from the registry and would invalidate the
    // iterator of a loop over the original.
    for (const auto& [path, keep] : SoundList(listLoadedSound_)) {
        unLoadSound(path, force);
    }
}

void SoundManager::load(const std::string& fullPath, bool keep) {
    // A new path is entered as false. An effect not kept is preloaded again on each call and can
    // become kept, but a kept one returns early and never loses its mark: keep = true, then false,
    // leaves true.
    bool& kept = listLoadedSound_[fullPath];
    if (kept) return;
    audio().preloadEffect(fullPath);
    kept = keep;
}

}  // namespace moonharbor
