// Starting an X server of one's own, on a display that no other takes.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace moonharbor::test {

struct Xvfb {
    pid_t pid = 0;
    std::string display;  // as DISPLAY names it
};

/// Starts Xvfb with one screen of `screen` ("WxHxDEPTH") and `options` besides, its output silenced.
/// Throws when it cannot start.
Xvfb startXvfb(const std::string& screen, std::vector<std::string> options = {});

}  // namespace moonharbor::test
