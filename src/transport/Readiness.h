// Sleeping until a socket has something to read, so that what arrives is served at once rather than at the
// next turn of a polling loop; and a descriptor through which another thread can end such a sleep.
#pragma once

#include <chrono>
#include <cstddef>
#include <span>

namespace moonharbor::transport {

inline constexpr std::size_t kMostAwaited = 4;

/// Sleeps until one of `descriptors`, at most kMostAwaited, can be read, or `timeout` has passed, and tells
/// whether one can. A negative one is left out; a signal ends the sleep early. Allocates nothing.
bool awaitReadable(std::span<const int> descriptors, std::chrono::milliseconds timeout);

/// Readable from a ring() until the next clear().
class WakeUp {
public:
    WakeUp();
    ~WakeUp();
    WakeUp(const WakeUp&) = delete;
    WakeUp& operator=(const WakeUp&) = delete;

    int descriptor() const { return descriptor_; }

    /// From any thread, an audio thread's too: it neither blocks nor allocates.
    void ring() const;
    void clear() const;

private:
    int descriptor_ = -1;
};

}  // namespace moonharbor::transport
