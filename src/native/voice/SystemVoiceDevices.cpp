#include "native/voice/SystemVoiceDevices.h"

#include <SDL_thread.h>

#include "engine/audio/Audio.h"
#include "engine/base/SdlThreadScope.h"

namespace moonharbor::TZ {

bool SystemVoiceDevices::startCapture(std::shared_ptr<SampleQueue> captured) {
    return engine::Audio::getInstance().startCapture(std::move(captured));
}

void SystemVoiceDevices::stopCapture() {
    if (auto* audio = engine::Audio::findInstance()) audio->stopCapture();
}

// The stream is kept while the device is away, and plays again once it is back.
bool SystemVoiceDevices::startPlayback(std::shared_ptr<SampleQueue> output) {
    auto& audio = engine::Audio::getInstance();
    audio.setStream(std::move(output));
    return audio.playsToDevice();
}

void SystemVoiceDevices::stopPlayback() {
    if (auto* audio = engine::Audio::findInstance()) audio->setStream(nullptr);
}

bool SystemVoiceDevices::runInRealTime() {
    return engine::Audio::getInstance().playsToDevice();
}

// Ahead of ordinary work, though behind SDL's own device threads, where the system lets a program raise its
// threads: as the superuser, or through the desktop's real-time service.
void SystemVoiceDevices::enterRealTimeThread() {
    const engine::SdlThreadScope scope;
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_HIGH);
}

std::chrono::milliseconds SystemVoiceDevices::now() const {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace moonharbor::TZ
