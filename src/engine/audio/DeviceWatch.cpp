#include "engine/audio/DeviceWatch.h"

#include <cstdint>
#include <stdexcept>

#include <SDL.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace moonharbor::engine {

DeviceWatch::DeviceWatch() : wake_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (wake_ < 0) throw std::runtime_error("cannot make the sound devices' wake-up descriptor");
    // SDL tells of a lost device only while its events run, with or without a window.
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    SDL_AddEventWatch(onEvent, this);
}

DeviceWatch::~DeviceWatch() {
    SDL_DelEventWatch(onEvent, this);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    close(wake_);
}

DeviceWatch::Losses DeviceWatch::take() {
    std::uint64_t count = 0;
    while (read(wake_, &count, sizeof count) > 0) {
    }
    const bool stalled = outputStalled_.exchange(false);
    return {.output = outputLost_.exchange(false) || stalled,
            .capture = captureLost_.exchange(false),
            .outputStalled = stalled};
}

void DeviceWatch::reportStalled() {
    outputStalled_ = true;
    wake();
}

void DeviceWatch::wake() const {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write(wake_, &one, sizeof one);
}

int DeviceWatch::onEvent(void* watch, SDL_Event* event) {
    if (event->type != SDL_AUDIODEVICEREMOVED) return 0;
    auto& self = *static_cast<DeviceWatch*>(watch);
    (event->adevice.iscapture != 0 ? self.captureLost_ : self.outputLost_) = true;
    self.wake();
    return 0;
}

}  // namespace moonharbor::engine
