// Weak references to anything that listens, waits or is called back. Whatever points back, sideways or
// into the future holds a Weak, so it finds nothing once its target is cleared or destroyed.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace moonharbor {

/// Works for objects owned by a shared_ptr and for plain members such as the services.
class Tracked : public std::enable_shared_from_this<Tracked> {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    /// False once the object's life in the game has ended, though it may not be freed yet.
    bool alive() const { return alive_; }

    /// Keeps a shared object allocated for as long as the result is held.
    std::shared_ptr<Tracked> hold() {
        if (auto owner = weak_from_this().lock()) return owner;
        if (!token_) token_ = std::shared_ptr<Tracked>(std::make_shared<char>(), this);
        return token_;
    }

protected:
    void endLife() { alive_ = false; }

private:
    std::shared_ptr<Tracked> token_;  // stands in for an owner; expires with the object
    bool alive_ = true;
};

template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) {
        if (target) target_ = target->hold();
    }
    template <class U>
    Weak(const std::shared_ptr<U>& target) : Weak(target.get()) {}

    /// Null when the target is gone or no longer alive.
    std::shared_ptr<T> lock() const {
        auto target = target_.lock();
        return target && target->alive() ? std::static_pointer_cast<T>(target) : nullptr;
    }

    bool is(const Tracked* candidate) const { return candidate && target_.lock().get() == candidate; }
    void reset() { target_.reset(); }

private:
    std::weak_ptr<Tracked> target_;
};

/// A callback that runs `function`, a method of `target` or a closure, only while `target` is alive.
template <class T, class Function>
auto weakly(T* target, Function function) {
    return [weak = Weak<T>(target), function = std::move(function)](auto&&... args) mutable {
        const auto held = weak.lock();
        if (!held) return;
        if constexpr (std::is_member_function_pointer_v<Function>) {
            std::invoke(function, *held, std::forward<decltype(args)>(args)...);
        } else {
            function(std::forward<decltype(args)>(args)...);
        }
    };
}

}  // namespace moonharbor
