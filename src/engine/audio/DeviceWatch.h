// Hears from SDL that an open sound device has gone away, as when the sound server restarts or a headset is
// unplugged, and wakes the game's loop through a descriptor. SDL reports it from its own audio thread.
#pragma once

#include <atomic>

#include "transport/Readiness.h"

union SDL_Event;

namespace moonharbor::engine {

class DeviceWatch {
public:
    struct Losses {
        bool output = false;
        bool capture = false;
        bool outputStalled = false;  // not reported by SDL, and an output loss too
    };

    DeviceWatch();
    ~DeviceWatch();
    DeviceWatch(const DeviceWatch&) = delete;
    DeviceWatch& operator=(const DeviceWatch&) = delete;

    /// Readable while a loss waits to be taken.
    int descriptor() const { return wakeUp_.descriptor(); }

    /// The losses since the last call. The game opens one device of each kind at most, so a kind says
    /// which.
    Losses take();

    /// Tells of an output that has stopped asking for sound. May be called from any thread.
    void reportStalled();

private:
    static int onEvent(void* watch, SDL_Event* event);

    std::atomic<bool> outputLost_ = false;
    std::atomic<bool> captureLost_ = false;
    std::atomic<bool> outputStalled_ = false;
    transport::WakeUp wakeUp_;
};

}  // namespace moonharbor::engine
