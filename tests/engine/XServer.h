// An X server of the test's own, without a window manager, and a second connection to it that acts on a
// window as another program on the desktop would, behind the back of the one that owns it.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace moonharbor::test {

class XServer {
public:
    /// Throws when Xvfb cannot start. Points this process's DISPLAY at it.
    XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    ~XServer();

    /// The X window of the SDL window whose OpenGL context is current.
    static unsigned long currentWindow();

    /// Waits until the server has done it, so that the owner's next look finds the new size.
    void resize(unsigned long window, int width, int height) const;

    /// What the screen shows in the window, as 0xRRGGBB, row by row from the top-left.
    std::vector<unsigned long> pixels(unsigned long window, int width, int height) const;

private:
    pid_t server_ = 0;
    void* peer_ = nullptr;  // the Display, whose header stays out of the tests
};

}  // namespace moonharbor::test
