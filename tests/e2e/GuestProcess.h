// A second real client in a process of its own (tests/guest), kept in step with the test's clock.
//
// Before each frame the guest writes the line "frame SECONDS", its own time so far, and waits for a byte.
// Its last line, "result ...", tells what it saw at the end of the game.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include <sys/types.h>

namespace moonharbor::test {

/// The guest's end of the line.
inline constexpr int kGuestChannel = 3;

class GuestProcess {
public:
    /// The guest types its name into the setup screen.
    GuestProcess(int httpPort, const std::string& name);
    GuestProcess(const GuestProcess&) = delete;
    GuestProcess& operator=(const GuestProcess&) = delete;
    ~GuestProcess();

    /// Lets the guest run the frames that fall within the next `delay` seconds.
    void step(double delay);

    /// Absent while it plays; empty when it has died.
    const std::optional<std::string>& result() const { return result_; }

private:
    void readLine();

    pid_t pid_ = 0;
    std::FILE* channel_ = nullptr;
    double now_ = 0;
    double nextFrame_ = 0;
    std::optional<std::string> result_;
};

}  // namespace moonharbor::test
