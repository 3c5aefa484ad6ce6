#include "native/voice/SystemVoiceDevices.h"

#include <SDL.h>

#include "engine/audio/Audio.h"

namespace moonharbor::TZ {
namespace {

constexpr Uint16 kCaptureSamples = 480;  // half a frame

void onCaptured(void* queue, Uint8* bytes, int length) {
    static_cast<SampleQueue*>(queue)->write(
        {reinterpret_cast<const std::int16_t*>(bytes), length / sizeof(std::int16_t)});
}

}  // namespace

bool SystemVoiceDevices::startCapture(std::shared_ptr<SampleQueue> captured) {
    stopCapture();
    if (!engine::Audio::getInstance().hasDevice()) return false;
    const SDL_AudioSpec wanted{.freq = engine::kSampleRate,
                               .format = AUDIO_S16SYS,
                               .channels = 1,
                               .samples = kCaptureSamples,
                               .callback = onCaptured,
                               .userdata = captured.get()};
    microphone_ = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &wanted, nullptr, 0);
    if (microphone_ == 0) return false;
    captured_ = std::move(captured);
    SDL_PauseAudioDevice(microphone_, SDL_FALSE);
    return true;
}

void SystemVoiceDevices::stopCapture() {
    if (microphone_ != 0) SDL_CloseAudioDevice(microphone_);
    microphone_ = 0;
    captured_.reset();
}

bool SystemVoiceDevices::startPlayback(std::shared_ptr<SampleQueue> output) {
    auto& audio = engine::Audio::getInstance();
    audio.setStream(std::move(output));
    return audio.hasDevice();
}

void SystemVoiceDevices::stopPlayback() {
    if (auto* audio = engine::Audio::findInstance()) audio->setStream(nullptr);
}

bool SystemVoiceDevices::runInRealTime() {
    return engine::Audio::getInstance().hasDevice();
}

std::chrono::milliseconds SystemVoiceDevices::now() const {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace moonharbor::TZ
