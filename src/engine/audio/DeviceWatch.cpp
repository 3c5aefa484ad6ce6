/*
 * Turns SDL's removal events and stall reports, which can come on other threads, into flags that
 * the game collects with take(), and rings a descriptor for each.
 */
#include "engine/audio/DeviceWatch.h"

#include <SDL.h>

namespace moonharbor::engine {

DeviceWatch::DeviceWatch() {
    // SDL tells of a lost device only while its events run, with or without a window.
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    SDL_AddEventWatch(onEvent, this);
}

DeviceWatch::~DeviceWatch() {
    SDL_DelEventWatch(onEvent, this);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

DeviceWatch::Losses DeviceWatch::take() {
    // Cleared before the flags are read: a loss that comes in between rings again, so its wake-up
    // is not wiped out.
    wakeUp_.clear();
    const bool stalled = outputStalled_.exchange(false);
    return {.output = outputLost_.exchange(false) || stalled,
            .capture = captureLost_.exchange(false),
            .outputStalled = stalled};
}

void DeviceWatch::reportStalled() {
    outputStalled_ = true;
    wakeUp_.ring();
}

int DeviceWatch::onEvent(void* watch, SDL_Event* event) {
    if (event->type != SDL_AUDIODEVICEREMOVED) return 0;
    auto& self = *static_cast<DeviceWatch*>(watch);
    (event->adevice.iscapture != 0 ? self.captureLost_ : self.outputLost_) = true;
    self.wakeUp_.ring();
    return 0;
}

}  // namespace moonharbor::engine
