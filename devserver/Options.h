// How a dev server is set up; the command line fills this in, and so do tests.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/RoomDefine.h"

namespace moonharbor::devserver {

struct Options {
    std::string listen = "127.0.0.1";
    int httpPort = 0;  // 0 takes a free one
    int gamePort = 0;
    std::string dataDir;  // empty keeps the accounts in memory
    std::uint64_t seed = 1;
    double wait = 3;              // seconds that matching waits for people before bots fill the room
    std::vector<CARD_TYPE> deal;  // seat by seat, people first; empty for shuffled games
    int actionSeconds = 0;        // the night's actions, in which the wolves confer; 0 keeps the mode's
    std::string voiceAppId =
        "moonharbor";  // what the clients' settings must hold to be let into a voice room
    std::string voiceAppKey;
    std::function<void(std::string_view)> log = [](std::string_view) {};
};

/// The mode that a deal sets. Nothing unless it is 6, 10 or 12 real cards with both camps among them.
std::optional<RoomModel> modelOfDeal(const std::vector<CARD_TYPE>& deal);

}  // namespace moonharbor::devserver
