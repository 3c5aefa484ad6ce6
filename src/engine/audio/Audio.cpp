/*
 * Keeps what the game has asked to hear apart from the device that plays it, so that requests work
 * in silence and can be replayed on a new device. Requests to play leave their record here and go
 * through mixer(), which waits for the first opening and gives null while the device is lost. The
 * scheduler's poll, watch(), takes losses from DeviceWatch, closes what is gone and counts down to
 * the next try. finishOpening() takes over an opened mixer, and after a loss restore() replays the
 * record on it.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/DeviceWatch.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace moonharbor::engine {
namespace {

constexpr std::size_t kRecentEffects = 64;

/// A device that is gone is tried again after a second, and after two once a few tries have failed.
constexpr double kFirstRetrySeconds = 1;
constexpr double kLaterRetrySeconds = 2;
constexpr int kQuickRetries = 3;

/// How often an opening in the background is looked at.
constexpr double kOpeningSeconds = 0.05;

std::string locate(const std::string& path) {
    return Files::getInstance().fullPath(path);
}

}  // namespace

// The microphone is declared after the mixer and so closed before it; the watch outlives both.
struct Audio::Device {
    DeviceWatch watch;
    // Valid from the start of an opening until finishOpening() has taken its result. Destroying it
    // waits for the thread, whose mixer reports to the watch, so it must stay declared after the
    // watch.
    std::future<std::unique_ptr<Mixer>> opening = openMixer();
    std::unique_ptr<Mixer> mixer;
    std::unique_ptr<Microphone> microphone;
    bool isLost = false;  // from SDL's report until another device is open
    int failedRetries = 0;
    double untilRetry = 0;  // seconds
    double musicAt = 0;     // seconds into the music when the device went
    double silentFor = 0;   // seconds since then

    std::future<std::unique_ptr<Mixer>> openMixer() {
        return Mixer::openInBackground([this] { watch.reportStalled(); });
    }
};

Audio::Audio(AudioOutput output) {
    if (output != AudioOutput::Device) return;
    device_ = std::make_unique<Device>();
    if (auto* scheduler = Scheduler::findInstance()) {
        watching_ =
            scheduler->schedulePoll([this](double seconds) { watch(seconds); }, [this] { return idleFor(); },
                                    [this] { return device_ ? device_->watch.descriptor() : -1; });
    }
}

Audio::~Audio() {
    dropDevice();
}

void Audio::dropDevice() {
    if (auto* scheduler = Scheduler::findInstance(); scheduler && watching_)
        scheduler->unschedule(*watching_);
    watching_.reset();
    device_.reset();
}

Mixer* Audio::mixer() {
    // Blocks until the first opening is done; while a device is lost, watch() alone finishes
    // openings and callers get null.
    if (device_ && !device_->isLost && device_->opening.valid()) finishOpening();
    return device_ ? device_->mixer.get() : nullptr;
}

void Audio::finishOpening() {
    try {
        // Rethrows what the thread threw, and leaves the future invalid either way, which ends the
        // opening for watch() and idleFor().
        device_->mixer = device_->opening.get();
    } catch (const Mixer::Unavailable& error) {
        // Only a first opening that fails makes the run silent for good; a device that once worked
        // is tried for again.
        if (!device_->isLost) {
            trace("no audio device, so the game is silent: {}", error.what());
            dropDevice();
            return;
        }
        scheduleRetry();
        return;
    }
    // The volume setters do not wait for an opening, so a value set meanwhile first reaches the
    // mixer here.
    device_->mixer->setMusicVolume(musicVolume_);
    device_->mixer->setEffectsVolume(effectsVolume_);
    if (device_->isLost) restore();
}

// What was playing when the device went plays on, as far as it would have come meanwhile.
void Audio::restore() {
    trace("the sound device is back");
    Mixer& output = *device_->mixer;
    device_->isLost = false;
    output.setStream(stream_);
    if (!musicPath_.empty()) {
        // Music lost at 12 s and silent for 3 s resumes at 15 s, which in a looping piece of 10 s
        // is 5 s in.
        output.playMusic(locate(musicPath_), musicLoops_, device_->musicAt + device_->silentFor);
        output.setMusicPaused(musicPaused_);
    }
    for (const StartedEffect& effect : recentEffects_) {
        // The old handle goes along, so that stopEffect() and resumeEffect() find the new channel
        // by a handle the game kept. Effects that do not loop are not started again.
        if (effect.loop && !effect.stopped) output.playEffect(locate(effect.path), true, effect.handle);
    }
    // Comes after the loops have started, since SDL_mixer pauses only channels that are playing.
    output.setEffectsPaused(effectsPaused_);
    // Reset before the microphone opens, because a failure there sets both anew.
    device_->failedRetries = 0;
    device_->untilRetry = 0;
    if (captureSink_) openMicrophone();
}

void Audio::watch(double seconds) {
    if (!device_) return;
    const DeviceWatch::Losses losses = device_->watch.take();
    if (losses.output && device_->mixer) {
        if (losses.outputStalled) trace("the sound device has stopped playing");
        loseOutput();
    } else if (losses.capture && device_->microphone) {
        trace("the microphone is gone; it is opened again once it is back");
        device_->microphone.reset();
        device_->untilRetry = kFirstRetrySeconds;
    }
    if (device_->isLost) device_->silentFor += seconds;
    if (device_->opening.valid()) {
        if (device_->opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) finishOpening();
        // No countdown runs during an opening, and finishOpening() may have dropped the device, so
        // nothing below may touch it.
        return;
    }
    device_->untilRetry -= seconds;
    if (waitsToRetry() && device_->untilRetry <= 0) retry();
}

// Seconds until watch() has something to do by itself. untilRetry can run below zero between
// polls, hence the floor.
double Audio::idleFor() const {
    if (!device_) return Scheduler::kNever;
    if (device_->opening.valid()) return kOpeningSeconds;
    return waitsToRetry() ? std::max(device_->untilRetry, 0.) : Scheduler::kNever;
}

bool Audio::waitsToRetry() const {
    return device_->isLost || (device_->mixer && captureSink_ && !device_->microphone);
}

void Audio::loseOutput() {
    trace("the sound device is gone, so the game is silent until it is back");
    // Read before the mixer is closed, as the position goes with it.
    device_->musicAt = device_->mixer->musicPosition();
    device_->silentFor = 0;
    device_->microphone.reset();
    device_->mixer.reset();
    device_->isLost = true;
    device_->failedRetries = 0;
    device_->untilRetry = kFirstRetrySeconds;
}

void Audio::retry() {
    if (device_->isLost) {
        device_->opening = device_->openMixer();
        return;
    }
    openMicrophone();
    if (device_->microphone) trace("the microphone is open");
}

void Audio::openMicrophone() {
    device_->microphone = Microphone::open(captureSink_);
    if (!device_->microphone) scheduleRetry();
}

// The first two failures wait 1 s each, and the third and later ones 2 s, until a loss, a restored
// output or a new capture sets the count back.
void Audio::scheduleRetry() {
    ++device_->failedRetries;
    device_->untilRetry = device_->failedRetries < kQuickRetries ? kFirstRetrySeconds : kLaterRetrySeconds;
}

bool Audio::hasDevice() {
    return mixer() != nullptr;
}

bool Audio::playsToDevice() {
    // Called for its effect: a first opening that fails drops device_, so the test below is
    // settled. A lost device that is being tried for still counts.
    mixer();
    return device_ != nullptr;
}

void Audio::closeDevice() {
    stopMusic();
    stopAllEffects();
    stopCapture();
    dropDevice();
}

void Audio::playMusic(const std::string& path, bool loop) {
    Mixer* output = mixer();
    const bool started = output ? output->playMusic(locate(path), loop) : Files::getInstance().exists(path);
    musicPath_ = started ? path : std::string();
    musicLoops_ = loop;
    musicPaused_ = false;
    // Music chosen during a loss counts from its own beginning: chosen 3 s before the device is
    // back, it is started by restore() at 3 s.
    if (device_) device_->musicAt = device_->silentFor = 0;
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
    // Without a mixer nothing tells when music ends, so it counts as playing until it is stopped
    // or paused.
    return !output || !output->hasMusicEnded();
}

EffectHandle Audio::playEffect(const std::string& path, bool loop) {
    // Counts from 1, so no handle equals the zero that the mixer's unused channels hold.
    const EffectHandle handle{++effectsStarted_};
    if (recentEffects_.size() == kRecentEffects) recentEffects_.erase(recentEffects_.begin());
    recentEffects_.push_back({handle, path, loop});
    if (Mixer* output = mixer()) output->playEffect(locate(path), loop, handle);
    return handle;
}

void Audio::stopEffect(EffectHandle handle) {
    const auto effect = std::ranges::find(recentEffects_, handle, &StartedEffect::handle);
    // Keeps restore() from starting a stopped loop again.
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
    effectsPaused_ = true;
    if (Mixer* output = mixer()) output->setEffectsPaused(true);
}

void Audio::resumeAllEffects() {
    effectsPaused_ = false;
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
    stream_ = std::move(stream);
    if (Mixer* output = mixer()) output->setStream(stream_);
}

bool Audio::startCapture(std::shared_ptr<AudioSink> sink) {
    stopCapture();
    // Without a device the sink is not kept, so nothing is retried.
    if (!playsToDevice()) return false;
    captureSink_ = std::move(sink);
    if (!mixer()) return false;  // lost: it opens once the output is back
    device_->failedRetries = 0;
    openMicrophone();
    return device_->microphone != nullptr;
}

void Audio::stopCapture() {
    // Dropping the sink also ends the microphone's retries, as waitsToRetry() asks for it.
    captureSink_.reset();
    if (device_) device_->microphone.reset();
}

}  // namespace moonharbor::engine
