// Whether the machine itself kept time: a virtual machine whose host does not run one of its cores when that
// core's timer is due holds up everything that core was to wake, a sound server's cycle as much as a client.
#pragma once

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace moonharbor::bench {

class MachineWatch {
public:
    using Clock = std::chrono::steady_clock;

    /// From when a core's timer was due to when it woke; only those of 5 ms or more are kept, about a cycle
    /// of a sound server's, as a shorter one leaves every stage of a cycle the time it needs.
    struct Stall {
        Clock::time_point due;
        Clock::time_point woke;
        double milliseconds() const { return std::chrono::duration<double, std::milli>(woke - due).count(); }
    };

    /// A real-time thread on each core, waking every 5 ms, from now until this is destroyed.
    MachineWatch();
    MachineWatch(const MachineWatch&) = delete;
    MachineWatch& operator=(const MachineWatch&) = delete;
    ~MachineWatch();

    /// False where the threads could not take real-time priority, so that a late wake-up may be the ordinary
    /// scheduler's: then nothing is known, and stalls() is empty.
    bool watched() const;
    std::vector<Stall> stalls() const;

    /// Whether a sound disturbed at that moment may come from one of the stalls: one began within the
    /// disturbance's reach, which is the longest that a server and two clients hold a sound before it is
    /// heard.
    static bool follows(const std::vector<Stall>& stalls, Clock::time_point disturbed);

    /// How much of the time the stalls' reaches cover together, the chance that any one moment follows one.
    static Clock::duration reachOf(std::vector<Stall> stalls);

private:
    void watch(int core, const std::stop_token& stop);

    mutable std::mutex mutex_;
    std::vector<Stall> stalls_;
    bool watched_ = true;
    std::vector<std::jthread> threads_;
};

}  // namespace moonharbor::bench
