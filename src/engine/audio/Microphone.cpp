#include "engine/audio/Microphone.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include <SDL.h>

namespace moonharbor::engine {
namespace {

void onCaptured(void* sink, Uint8* bytes, int length) {
    static_cast<AudioSink*>(sink)->write(
        {reinterpret_cast<const std::int16_t*>(bytes), length / sizeof(std::int16_t)});
}

bool isDriver(std::string_view name) {
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver && name == driver;
}

/// A source that the sound server's own setting names is taken as named, so that a virtual microphone can
/// be routed to the game; libpulse opens it when SDL names none.
bool isNamedBySetting() {
    const char* named = std::getenv("PULSE_SOURCE");
    return named && *named && isDriver("pulseaudio");
}

/// The system's default microphone if SDL lists it, else the first that it lists; none when it lists
/// none. SDL lists real capture devices only, never the monitor of an output, which a sound server makes
/// its default source when it has no microphone: a press would send back to the room what it plays.
std::optional<std::string> chooseMicrophone() {
    const int count = SDL_GetNumAudioDevices(SDL_TRUE);
    if (count <= 0) return std::nullopt;
    std::string chosen = SDL_GetAudioDeviceName(0, SDL_TRUE);
    char* systemDefault = nullptr;
    SDL_AudioSpec spec;
    if (SDL_GetDefaultAudioInfo(&systemDefault, &spec, SDL_TRUE) != 0) return chosen;
    const std::string preferred = systemDefault;
    SDL_free(systemDefault);
    for (int i = 0; i < count; ++i) {
        if (preferred == SDL_GetAudioDeviceName(i, SDL_TRUE)) return preferred;
    }
    return chosen;
}

SDL_AudioDeviceID openCapture(const char* name, AudioSink& sink) {
    const int frames = isDriver("pipewire") ? kPipeWireCaptureFrames : kCaptureFrames;
    // No change of format is allowed: SDL converts, so the sink hears kSampleRate.
    const SDL_AudioSpec wanted{.freq = kSampleRate,
                               .format = AUDIO_S16SYS,
                               .channels = 1,
                               .samples = static_cast<Uint16>(frames),
                               .callback = onCaptured,
                               .userdata = &sink};
    return SDL_OpenAudioDevice(name, SDL_TRUE, &wanted, nullptr, 0);
}

}  // namespace

std::unique_ptr<Microphone> Microphone::open(std::shared_ptr<AudioSink> sink) {
    SDL_AudioDeviceID device = 0;
    if (isNamedBySetting()) {
        device = openCapture(nullptr, *sink);
    } else if (const std::optional<std::string> name = chooseMicrophone()) {
        device = openCapture(name->c_str(), *sink);
    }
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
