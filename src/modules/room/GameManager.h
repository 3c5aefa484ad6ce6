// The room's event bus, on which the message handlers tell the screens what happened.
#pragma once

#include <type_traits>

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "modules/room/GameEvent.h"

namespace moonharbor {

class GameManager : public Service<GameManager>, public EventDispatcher {
public:
    template <class Record>
    void dispatchEvent(Channel<Record> channel, const std::type_identity_t<Record>& record = {}) {
        trace("[debug] GameManager dispatchEvent: {}", channel.name);
        EventDispatcher::dispatchEvent(channel, record);
    }

    /// Listens in place of any older instance of the listener's class. That one can be cleared later
    /// without harm, as long as it drops only what is still its own (removeEventListeners).
    template <class Record, Method Function, class Listener>
    void takeOver(Channel<Record> channel, Function method, Listener* listener) {
        removeEventListener(channel, method);
        addEventListener(channel, method, listener);
    }
};

}  // namespace moonharbor
