// What every screen plays its music and effects through: the player's two switches, the sound folder, and a
// registry of the effects loaded so far. A path without "res/sound/" in it is taken from that folder.
// `stopAllSounds` has no caller and does nothing, so that effects play out across a change of screen.
// `preLoadSoundList` and `listLoadedSound` have no caller but their tests, since every effect is loaded when
// it is first played: a screen that must not stall on its first effect would preload its effects on opening,
// and read the registry to see what is loaded and kept.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/EventDispatcher.h"
#include "engine/audio/Audio.h"
#include "engine/base/Service.h"

namespace moonharbor {

using SoundHandle = engine::EffectHandle;

class SoundManager : public Service<SoundManager>, public Tracked {
public:
    /// From sound path to whether the effect is kept.
    using SoundList = std::map<std::string, bool>;

    static constexpr Channel<> MUSIC_PAUSE{"GAME_UI_EVENT.MUSIC_PAUSE"};
    static constexpr Channel<> MUSIC_RESUME{"GAME_UI_EVENT.MUSIC_RESUME"};

    /// Both switches on, both volumes at their defaults. Follows the two channels on `roomBus` until
    /// release().
    void init(EventDispatcher* roomBus = nullptr);

    /// Also stops the effect that was started last.
    void release();

    /// Loops it in place of the current music. Nothing happens while music is switched off.
    void playMusic(std::string_view path);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const;

    /// Absent while effects are switched off.
    std::optional<SoundHandle> playSound(std::string_view path, bool loop = false, bool keep = false);

    /// Without a handle, stops the effect that anyone started last.
    void stopSound(std::optional<SoundHandle> handle = {});

    void stopAllSounds() {}

    bool isMusicEnabled() const { return isMusicEnabled_; }
    bool isSoundEnabled() const { return isSoundEnabled_; }

    /// Set the switch when given a value, and return it. What is playing goes on unheard while it is off.
    bool musicEnabled(std::optional<bool> enabled = {});
    bool soundEnabled(std::optional<bool> enabled = {});

    void preLoadSoundList(const SoundList& list);

    /// Only a kept effect is ever unloaded, and only by force.
    void unLoadSound(std::string_view path, bool force = false);
    void unloadAllSound(bool force = false);

    const SoundList& listLoadedSound() const { return listLoadedSound_; }

private:
    void load(const std::string& fullPath, bool keep);

    Weak<EventDispatcher> roomBus_;
    bool isMusicEnabled_ = true;
    bool isSoundEnabled_ = true;
    float musicVolume_ = 1;  // both as they were when switched off
    float soundVolume_ = 1;
    SoundList listLoadedSound_;
    std::optional<SoundHandle> lastSoundHandle_;
};

}  // namespace moonharbor
