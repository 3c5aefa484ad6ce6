#include "engine/audio/Microphone.h"

#include <SDL.h>

namespace moonharbor::engine {
namespace {

void onCaptured(void* sink, Uint8* bytes, int length) {
    static_cast<AudioSink*>(sink)->write(
        {reinterpret_cast<const std::int16_t*>(bytes), length / sizeof(std::int16_t)});
}

}  // namespace

std::unique_ptr<Microphone> Microphone::open(std::shared_ptr<AudioSink> sink) {
    // No change of format is allowed: SDL converts, so the sink hears kSampleRate.
    const SDL_AudioSpec wanted{.freq = kSampleRate,
                               .format = AUDIO_S16SYS,
                               .channels = 1,
                               .samples = kCaptureFrames,
                               .callback = onCaptured,
                               .userdata = sink.get()};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &wanted, nullptr, 0);
    if (device == 0) return nullptr;
    SDL_PauseAudioDevice(device, SDL_FALSE);
    return std::make_unique<Microphone>(device, std::move(sink));
}

Microphone::Microphone(std::uint32_t device, std::shared_ptr<AudioSink> sink)
    : device_(device), sink_(std::move(sink)) {}

// Once this returns the audio thread has let go of the sink.
Microphone::~Microphone() {
    SDL_CloseAudioDevice(device_);
}

}  // namespace moonharbor::engine
