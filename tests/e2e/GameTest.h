// The fixture of whole games: the real client, played by touches, against the dev server and its bots.
#pragma once

#include <list>

#include "devserver/game/Room.h"
#include "support/client/PlayTest.h"
#include "support/room/AutoPlayer.h"
#include "support/server/SocketPlayer.h"

namespace moonharbor::test {

class GameTest : public PlayTest {
protected:
    /// Gets into a game of these cards, seat by seat. I have the first seat, `accomplices` people have the
    /// next ones, and bots the rest. Accomplices pass at once and abstain, unless the test acts for them.
    void join(std::vector<CARD_TYPE> deal, int accomplices = 0);

    void playUntil(Phase phase);

    /// The server's side of my room, and of one of its seats.
    const devserver::Room& room();
    const devserver::Player& seat(int pos);

    /// Whether the client's roster has every player as the server has, as far as I may know them.
    void expectSameRoster();

    /// Plays on to the result page, and checks it and the roster against the server.
    void finishGame();

    AutoPlayer me{*this};
    std::list<SocketPlayer> accomplices;
};

}  // namespace moonharbor::test
