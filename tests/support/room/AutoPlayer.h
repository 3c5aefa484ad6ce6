// A player who taps what the screen offers: the mode card, a seat in every picker, the antidote, a few words
// and a pass in his turn. He goes by the screen alone and makes no random choice, so a run repeats exactly.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/RoomDefine.h"
#include "support/client/ClientRig.h"

namespace moonharbor::test {

class AutoPlayer {
public:
    /// One answer to a picker: the name of its title picture, and the seat that took the mark.
    struct Pick {
        std::string title;
        int seat = 0;
    };

    explicit AutoPlayer(ClientRig& rig) : rig_(rig) {}

    /// Seconds of one frame while he waits; taps take ordinary frames.
    double frameDelay = 0.25;

    /// Runs before each of his looks at the screen.
    std::function<void()> onFrame = [] {};

    /// From the lobby into a room.
    void match(RoomModel model = RoomModel::RoomModel6);

    /// Throws when an hour of the game's time passes first.
    void playUntil(const std::function<bool()>& condition);
    void playToResult();

    /// From the result page into the next game: he gets ready, or as the owner asks until everyone is.
    void rematch();

    const std::vector<Pick>& picks() const { return picks_; }

private:
    void act();
    void pickSeat();
    void takeTurn();

    /// Whether the pop-up is shown and has not been answered yet; it counts as answered afterwards.
    bool isNew(std::string_view popUp);

    ClientRig& rig_;
    Weak<DisplayObject> answered_;
    std::vector<Pick> picks_;
};

}  // namespace moonharbor::test
