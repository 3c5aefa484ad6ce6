// A listener's or timer's function together with its identity and the object it runs for.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <type_traits>
#include <typeinfo>

#include "core/base/Tracked.h"

namespace moonharbor {

template <class F>
concept Method = std::is_member_function_pointer_v<F>;

/// A method has one key across all instances of its class.
class MethodKey {
public:
    template <Method F>
    explicit MethodKey(F method) : type_(&typeid(F)) {
        static_assert(sizeof method <= sizeof bits_);
        std::memcpy(bits_.data(), &method, sizeof method);
    }

    bool operator==(const MethodKey& other) const { return bits_ == other.bits_ && *type_ == *other.type_; }

private:
    const std::type_info* type_;  // virtual methods of unrelated classes can share their bits
    std::array<unsigned char, 2 * sizeof(void*)> bits_{};
};

class Callback {
public:
    /// `function` is a method of `listener` or a closure, and takes a `Payload` or nothing. The listener
    /// is held weakly; only a closure can do without one.
    template <class Payload, class Function, class Listener>
    static Callback of(Function function, Listener* listener) {
        Callback callback;
        if (listener) callback.listener_ = Weak<Tracked>(listener);
        if constexpr (Method<Function>) {
            static_assert(!std::is_same_v<Listener, Tracked>, "a method needs its object");
            callback.key_ = MethodKey(function);
            callback.function_ = erase<Payload>(std::bind_front(function, listener));
        } else {
            callback.function_ = erase<Payload>(std::move(function));
        }
        return callback;
    }

    /// Does nothing once the listener is gone. `payload` must be of the type given to of().
    void operator()(const void* payload) const {
        if (!listener_) return function_(payload);
        if (const auto held = listener_->lock()) function_(payload);
    }

    /// Absent for a closure, which never equals another callback.
    const std::optional<MethodKey>& key() const { return key_; }
    bool expired() const { return listener_ && !listener_->lock(); }
    bool carries(const Tracked* listener) const { return listener_ && listener_->is(listener); }

private:
    template <class Payload, class Function>
    static std::function<void(const void*)> erase(Function function) {
        return [function = std::move(function)]([[maybe_unused]] const void* payload) mutable {
            if constexpr (std::is_invocable_v<Function&, const Payload&>) {
                function(*static_cast<const Payload*>(payload));
            } else {
                function();
            }
        };
    }

    std::optional<MethodKey> key_;
    std::optional<Weak<Tracked>> listener_;
    std::function<void(const void*)> function_;
};

}  // namespace moonharbor
