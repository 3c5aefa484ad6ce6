// Where the voice relay listens: the game server's host and port, over UDP.
#pragma once

#include <string>

namespace moonharbor::TZ {

struct RelayAddress {
    std::string host;
    int port = 0;
};

}  // namespace moonharbor::TZ
