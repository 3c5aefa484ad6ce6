// The open playback device: decodes files, by their content whatever their name, and mixes them. Only Audio
// uses it. Paths are full paths.
#pragma once

#include <array>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/audio/Audio.h"

struct Mix_Chunk;

namespace moonharbor::engine {

class Mixer {
public:
    struct Unavailable : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Throws Unavailable when the machine has no device. `onStalled` runs on a thread of its own once the
    /// device has stopped asking for sound, as Heartbeat tells it.
    explicit Mixer(std::function<void()> onStalled);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Some sound systems take a good while to answer.
    static std::future<std::unique_ptr<Mixer>> openInBackground(std::function<void()> onStalled);

    /// False when the file is no sound; the previous music stops either way. `from` counts seconds into the
    /// music, and goes round again in looping music.
    bool playMusic(const std::string& path, bool loop, double from = 0);
    void stopMusic(bool releaseData);
    void setMusicPaused(bool paused);
    bool hasMusicEnded() const;
    /// Seconds into the music that plays; 0 when that cannot be told.
    double musicPosition() const;
    void setMusicVolume(float volume);

    /// Null when the file is no sound.
    Mix_Chunk* loadEffect(const std::string& path);
    void unloadEffect(const std::string& path);
    void playEffect(const std::string& path, bool loop, EffectHandle handle);
    void stopEffect(EffectHandle handle);
    void resumeEffect(EffectHandle handle);
    void stopAllEffects();
    void setEffectsPaused(bool paused);
    void setEffectsVolume(float volume);

    void setStream(std::shared_ptr<AudioStream> stream);

private:
    struct Music;
    struct PostMix;
    using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    static constexpr int kChannels = 24;

    /// Calls `operation` with the channel that last started `handle`, if there still is one.
    void onChannelOf(EffectHandle handle, auto operation);

    std::unique_ptr<Music> music_;
    std::unordered_map<std::string, Chunk> effects_;
    std::array<EffectHandle, kChannels> channels_{};
    std::shared_ptr<AudioStream> stream_;
    std::unique_ptr<PostMix>
        postMix_;  // read by the audio thread, which SDL_mixer lets go of before it closes
};

}  // namespace moonharbor::engine
