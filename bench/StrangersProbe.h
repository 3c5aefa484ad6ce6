// What a server that keeps naming players who are not in the room costs the client: the memory at its
// highest while the messages come, and what stays once they have stopped.
#pragma once

#include <string_view>

namespace moonharbor::bench {

/// "strangers": 2,000 players' records, each with a 240 KB name; "online", "ready", "looks": 1,000 online
/// notices, ready flags or looks; each of a new player. "ballots": 300 nights, each with a ballot of 2,900
/// votes between players of long ids. Reports "peak" and "after" in megabytes over the room before.
void nameStrangers(std::string_view what);

}  // namespace moonharbor::bench
