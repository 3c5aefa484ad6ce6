// Typed, synchronous events. Listeners are called in the order they were added and are held weakly: one
// that has been cleared or destroyed is simply skipped.
#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/base/Callback.h"

namespace moonharbor {

struct NoRecord {};

/// Names a channel and the record that it carries.
template <class Record = NoRecord>
struct Channel {
    std::string_view name;
};

class EventDispatcher : public Tracked {
    struct Registration;

public:
    /// Identifies one registration, so that a closure can be removed.
    using ListenerId = std::weak_ptr<Registration>;

    /// `function` is a method of `listener` or a closure; it takes the record or nothing. A method can
    /// stand once on a channel, whichever object it is for.
    template <class Record, class Function, class Listener = Tracked>
    ListenerId addEventListener(Channel<Record> channel, Function function, Listener* listener = nullptr) {
        return add(idOf(channel), Callback::of<Record>(std::move(function), listener));
    }

    /// With `listener`, the registration goes only if it is still that object's.
    template <class Record, Method Function>
    void removeEventListener(Channel<Record> channel, Function method, const Tracked* listener = nullptr) {
        remove(idOf(channel), MethodKey(method), listener);
    }

    void removeEventListener(const ListenerId& id);
    void removeEventListeners(const Tracked* listener);

    template <class Record, Method Function>
    bool hasEventListener(Channel<Record> channel, Function method) const {
        return find(idOf(channel), MethodKey(method)) != nullptr;
    }

    template <class Record>
    bool hasEventListeners(Channel<Record> channel) const {
        return listens(idOf(channel));
    }

    template <class Record>
    void dispatchEvent(Channel<Record> channel, const std::type_identity_t<Record>& record) {
        dispatch(idOf(channel), &record);
    }

    void dispatchEvent(Channel<> channel) { dispatchEvent(channel, {}); }

private:
    struct ChannelId {
        std::string_view name;
        const std::type_info* record;

        bool operator==(const ChannelId& other) const {
            return name == other.name && *record == *other.record;
        }
    };

    template <class Record>
    static ChannelId idOf(Channel<Record> channel) {
        return {channel.name, &typeid(Record)};
    }

    ListenerId add(ChannelId channel, Callback callback);
    void remove(ChannelId channel, const MethodKey& key, const Tracked* listener);
    const Registration* find(ChannelId channel, const MethodKey& key) const;
    bool listens(ChannelId channel) const;
    void dispatch(ChannelId channel, const void* record);
    void removeIf(const std::function<bool(const Registration&)>& matches);

    std::vector<std::shared_ptr<Registration>> registrations_;
};

}  // namespace moonharbor
