/*
 * Sleeps in poll() over a fixed array, and uses an eventfd as the descriptor that another thread
 * rings. Whoever awaits a WakeUp must clear() it after waking, or the next sleep ends at once.
 */
#include "transport/Readiness.h"

#include <array>
#include <cstdint>
#include <stdexcept>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace moonharbor::transport {

bool awaitReadable(std::span<const int> descriptors, std::chrono::milliseconds timeout) {
    std::array<pollfd, kMostAwaited> waitedOn{};
    if (descriptors.size() > waitedOn.size()) throw std::invalid_argument("too many descriptors to await");
    for (std::size_t i = 0; i < descriptors.size(); ++i)
        waitedOn[i] = {.fd = descriptors[i], .events = POLLIN, .revents = 0};
    // A signal makes poll() answer -1, which counts as nothing to read.
    return poll(waitedOn.data(), descriptors.size(), static_cast<int>(timeout.count())) > 0;
}

WakeUp::WakeUp() : descriptor_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (descriptor_ < 0) throw std::runtime_error("cannot make a wake-up descriptor");
}

WakeUp::~WakeUp() {
    close(descriptor_);
}

void WakeUp::ring() const {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write(descriptor_, &one, sizeof one);
}

// One read takes the whole count, so three rings need a single clear().
void WakeUp::clear() const {
    std::uint64_t count = 0;
    [[maybe_unused]] const auto taken = read(descriptor_, &count, sizeof count);
}

}  // namespace moonharbor::transport
