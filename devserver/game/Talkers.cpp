/*
 * Keeps the current talkers with the audience each began with, so the end of a speech is told to
 * the same kind of audience as its beginning.
 */
#include "devserver/game/Talkers.h"

#include <algorithm>

namespace moonharbor::devserver {
namespace {

constexpr std::size_t kMostTalkers = 5;

}  // namespace

void Talkers::tell(Audience audience, const auto& message) const {
    if (audience == Audience::Wolves) {
        table_.tellLiving(CARD_TYPE::Wolf, message);
    } else {
        table_.tellAll(message);
    }
}

void Talkers::begin(const Player& player, Audience audience) {
    // A repeated press is ignored, and the first audience stands.
    if (std::ranges::count(talkers_, &player, &Talker::player) > 0) return;
    if (talkers_.size() == kMostTalkers) {
        // The refusal goes to the asker alone.
        table_.tell(player, GCRoomSpeechBegin{.id = player.id, .can = 1});
        return;
    }
    talkers_.push_back({&player, audience});
    tell(audience, GCRoomSpeechBegin{.id = player.id, .can = 0});
}

void Talkers::end(const Player& player) {
    const auto talker = std::ranges::find(talkers_, &player, &Talker::player);
    if (talker == talkers_.end()) return;
    // Told before the erase, which would invalidate `talker`.
    tell(talker->audience, GCRoomSpeechOver{player.id});
    talkers_.erase(talker);
}

void Talkers::endAll() {
    // `end` removes the front entry each time, so the loop runs out.
    while (!talkers_.empty())
        end(*talkers_.front().player);
}

}  // namespace moonharbor::devserver
