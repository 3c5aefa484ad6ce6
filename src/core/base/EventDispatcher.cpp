/*
 * Keeps the registrations of all channels in one list and calls those of a channel in list order.
 * A dispatch walks a copy that shares its entries with the list, and every removal goes through
 * one routine that marks an entry as it drops it. A listener may therefore add or remove
 * listeners, itself included, while a dispatch is running.
 */
#include "core/base/EventDispatcher.h"

#include <algorithm>

#include "engine/base/Contract.h"

namespace moonharbor {

struct EventDispatcher::Registration {
    ChannelId channel;
    Callback callback;
    bool removed = false;  // for the snapshots of dispatches under way
};

EventDispatcher::ListenerId EventDispatcher::add(ChannelId channel, Callback callback) {
    removeIf([](const Registration& entry) { return entry.callback.expired(); });
    // A callback without a key skips this check, so it can be added to a channel repeatedly.
    if (const std::optional<MethodKey>& key = callback.key())
        require(!find(channel, *key), "function is exist");
    return registrations_.emplace_back(new Registration{channel, std::move(callback)});
}

void EventDispatcher::remove(ChannelId channel, const MethodKey& key, const Tracked* listener) {
    removeIf([&](const Registration& entry) {
        return entry.channel == channel && entry.callback.key() == key &&
               (!listener || entry.callback.carries(listener));
    });
}

void EventDispatcher::removeEventListener(const ListenerId& id) {
    // An id whose registration is gone locks to null, which equals no entry's address, so nothing
    // is removed.
    removeIf([target = id.lock()](const Registration& entry) { return &entry == target.get(); });
}

void EventDispatcher::removeEventListeners(const Tracked* listener) {
    removeIf([&](const Registration& entry) { return entry.callback.carries(listener); });
}

void EventDispatcher::removeIf(const std::function<bool(const Registration&)>& matches) {
    // The mark reaches snapshots that still share the entry: if A, B and C are due and A removes
    // B, dispatch skips B and goes on to C.
    std::erase_if(registrations_, [&](const auto& entry) { return entry->removed = matches(*entry); });
}

const EventDispatcher::Registration* EventDispatcher::find(ChannelId channel, const MethodKey& key) const {
    for (const auto& entry : registrations_) {
        if (entry->channel == channel && entry->callback.key() == key && !entry->callback.expired()) {
            return entry.get();
        }
    }
    return nullptr;
}

bool EventDispatcher::listens(ChannelId channel) const {
    return std::ranges::any_of(registrations_, [&](const auto& entry) {
        return entry->channel == channel && !entry->removed && !entry->callback.expired();
    });
}

void EventDispatcher::dispatch(ChannelId channel, const void* record) {
    // A listener added during the loop is not in this copy and first hears the next dispatch.
    std::vector<std::shared_ptr<Registration>> snapshot;
    for (const auto& entry : registrations_) {
        if (entry->channel == channel) snapshot.push_back(entry);
    }
    if (snapshot.empty()) return;

    const auto self = hold();
    for (const auto& entry : snapshot) {
        if (!entry->removed) entry->callback(record);
    }
}

}  // namespace moonharbor
