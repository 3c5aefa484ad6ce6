// The canned chatter that pops up over the lobby's mode cards.
#pragma once

#include <span>
#include <string_view>

namespace moonharbor {

struct MatchSpeak {
    int key;  // the index of the card that says it
    int id;
    int minSpeakTime;  // whole seconds between two rolls
    int maxSpeakTime;
    int rate;  // the percentage of rolls that bring a line
    std::span<const std::string_view> chatDesc;
};

std::span<const MatchSpeak> MatchSpeakConfig();

/// Null for a card that has nothing to say.
const MatchSpeak* findMatchSpeak(int key);

}  // namespace moonharbor
