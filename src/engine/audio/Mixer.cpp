/*
 * Plays one piece of music, up to 24 effects at once and one live stream through SDL_mixer. The
 * library mixes music and effects, and its post-mix hook on the audio thread then beats the
 * heartbeat and adds the stream. Loaded effects are kept by path, and handles are matched to the
 * channels they started on. The constructor opens the device or throws, and the destructor closes
 * it, so a Mixer that exists has opened its device.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioStream.h"
#include "engine/audio/Heartbeat.h"
#include "engine/base/SdlThreadScope.h"

namespace moonharbor::engine {
namespace {

constexpr int kStereo = 2;
constexpr int kEveryChannel = -1;
constexpr int kFreeChannel = -1;
constexpr int kForever = -1;

// Maps 0 to 1 onto SDL_mixer's 0 to 128, so 0.5 gives 64.
int toMixVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// Streams are mono and the output is stereo, so each mono sample goes to two neighbouring output
// samples. A buffer longer than 960 frames is done in pieces: 1500 frames are read as 960 and then
// 540.
void mixStream(AudioStream& stream, Uint8* bytes, int length) {
    std::span output(reinterpret_cast<std::int16_t*>(bytes), length / sizeof(std::int16_t));
    std::array<std::int16_t, kPlaybackFrames> buffer;
    while (!output.empty()) {
        const auto mono = std::span(buffer).first(std::min(buffer.size(), output.size() / kStereo));
        stream.read(mono);
        for (std::size_t i = 0; i < mono.size() * kStereo; ++i) {
            // The sum is an int and is clamped, so 30000 + 10000 gives 32767 and does not wrap
            // round.
            output[i] =
                static_cast<std::int16_t>(std::clamp(output[i] + mono[i / kStereo], INT16_MIN, INT16_MAX));
        }
        output = output.subspan(mono.size() * kStereo);
    }
}

}  // namespace

// Runs after SDL_mixer has mixed each buffer, for as long as the device is open.
struct Mixer::PostMix {
    static void run(void* self, Uint8* bytes, int length) {
        auto& postMix = *static_cast<PostMix*>(self);
        postMix.heartbeat.beat();
        if (AudioStream* stream = postMix.stream.load(std::memory_order_acquire))
            mixStream(*stream, bytes, length);
    }

    explicit PostMix(std::function<void()> onStalled) : heartbeat(std::move(onStalled)) {}

    Heartbeat heartbeat;
    // Not owned here; Mixer::stream_ keeps it alive while the audio thread may read it.
    std::atomic<AudioStream*> stream = nullptr;
};

struct Mixer::Music {
    explicit Music(const std::string& file)
        : path(file), data(Mix_LoadMUS_RW(SDL_RWFromFile(file.c_str(), "rb"), SDL_TRUE), Mix_FreeMusic) {}

    std::string path;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> data;
};

Mixer::Mixer(std::function<void()> onStalled) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw Unavailable(SDL_GetError());
    // No change of format is allowed: SDL converts, so streams can rely on kSampleRate.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kPlaybackFrames, nullptr, 0) != 0) {
        // Copied before SDL's audio quits, which could replace the error text.
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw Unavailable(reason);
    }
    Mix_AllocateChannels(kChannels);
    postMix_ = std::make_unique<PostMix>(std::move(onStalled));
    Mix_SetPostMix(PostMix::run, postMix_.get());
}

Mixer::~Mixer() {
    // The hook goes first, so that the audio thread no longer uses postMix_, and the sounds are
    // then freed while SDL_mixer is still open.
    Mix_SetPostMix(nullptr, nullptr);
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::future<std::unique_ptr<Mixer>> Mixer::openInBackground(std::function<void()> onStalled) {
    return std::async(std::launch::async, [onStalled = std::move(onStalled)]() mutable {
        const SdlThreadScope scope;
        return std::make_unique<Mixer>(std::move(onStalled));
    });
}

bool Mixer::playMusic(const std::string& path, bool loop, double from) {
    Mix_HaltMusic();
    if (!music_ || music_->path != path) music_ = std::make_unique<Music>(path);
    Mix_Music* music = music_->data.get();
    if (!music) return false;
    const double length = Mix_MusicDuration(music);
    // At 200 s into a piece of 90 s, looping music starts at 20 s and other music is over. An
    // unknown length is not positive, and then `from` is used as it is.
    if (length > 0 && from >= length) {
        if (!loop) return false;
        from = std::fmod(from, length);
    }
    if (Mix_PlayMusic(music, loop ? kForever : 0) != 0) return false;
    if (from > 0) Mix_SetMusicPosition(from);
    return true;
}

void Mixer::stopMusic(bool releaseData) {
    Mix_HaltMusic();
    if (releaseData) music_.reset();
}

void Mixer::setMusicPaused(bool paused) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

bool Mixer::hasMusicEnded() const {
    return Mix_PlayingMusic() == 0;
}

double Mixer::musicPosition() const {
    // SDL_mixer gives a negative position when it cannot tell.
    return music_ && music_->data ? std::max(Mix_GetMusicPosition(music_->data.get()), 0.) : 0;
}

void Mixer::setMusicVolume(float volume) {
    Mix_VolumeMusic(toMixVolume(volume));
}

Mix_Chunk* Mixer::loadEffect(const std::string& path) {
    // A failed load is kept as null, so the file is not tried again until unloadEffect() forgets
    // it.
    const auto [entry, isNew] = effects_.try_emplace(path, nullptr, Mix_FreeChunk);
    if (isNew) entry->second.reset(Mix_LoadWAV(path.c_str()));
    return entry->second.get();
}

void Mixer::unloadEffect(const std::string& path) {
    effects_.erase(path);
}

void Mixer::playEffect(const std::string& path, bool loop, EffectHandle handle) {
    Mix_Chunk* effect = loadEffect(path);
    if (!effect) return;
    const int channel = Mix_PlayChannel(kFreeChannel, effect, loop ? kForever : 0);
    // With all 24 channels busy there is none, and the effect is not heard. Taking over a channel
    // replaces its former handle, which then finds nothing any more.
    if (channel >= 0) channels_.at(channel) = handle;
}

void Mixer::onChannelOf(EffectHandle handle, auto operation) {
    const auto channel = std::ranges::find(channels_, handle);
    if (channel != channels_.end()) operation(static_cast<int>(channel - channels_.begin()));
}

void Mixer::stopEffect(EffectHandle handle) {
    onChannelOf(handle, Mix_HaltChannel);
}

void Mixer::resumeEffect(EffectHandle handle) {
    onChannelOf(handle, Mix_Resume);
}

void Mixer::stopAllEffects() {
    Mix_HaltChannel(kEveryChannel);
}

void Mixer::setEffectsPaused(bool paused) {
    paused ? Mix_Pause(kEveryChannel) : Mix_Resume(kEveryChannel);
}

void Mixer::setEffectsVolume(float volume) {
    Mix_Volume(kEveryChannel, toMixVolume(volume));
}

void Mixer::setStream(std::shared_ptr<AudioStream> stream) {
    postMix_->stream.store(stream.get(), std::memory_order_release);
    // Setting it again waits for a buffer that is being mixed, so the audio thread has let go of the old
    // stream once this returns.
    Mix_SetPostMix(PostMix::run, postMix_.get());
    // The old stream may be destroyed here, so this must stay last.
    stream_ = std::move(stream);
}

}  // namespace moonharbor::engine
