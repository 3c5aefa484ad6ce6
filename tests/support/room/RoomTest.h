// The fixture of tests that play the room against a scripted server. It starts logged in, in the lobby.
//
//     enterRoom(CARD_TYPE::Seer);
//     phase(Phase::ACTION, 16);
//     tap("Vote.Seat3");
//     EXPECT_EQ(peer.take<CGRoomActionSeer>().value().id, id(3));
#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "modules/match/Protocol.h"
#include "modules/room/ui/RoomUI.h"
#include "support/client/ClientTest.h"

namespace moonharbor::test {

class RoomTest : public ClientTest {
protected:
    static constexpr int kRoomId = 7;

    RoomTest();

    /// Seat 1 owns the room. Set this before enterRoom.
    int mySeat = 1;

    /// The player in a seat.
    std::string id(int pos) const;

    /// Alive, online and in the room.
    static Player player(const std::string& id, int pos, CARD_TYPE card = CARD_TYPE::Hidden);

    /// Fills every seat and begins a game in which I hold `card`. A wolf has one fellow, in the next seat.
    void enterRoom(CARD_TYPE card, RoomModel model = RoomModel::RoomModel6);

    /// Goes on from there through an uneventful first night.
    void enterDay(CARD_TYPE card, RoomModel model = RoomModel::RoomModel6);

    void phase(Phase key, int seconds = 10, int day = 1);

    /// Ends the game, shows every card and closes the result page. `win` is 0 when the wolves won.
    void endGame(int win = 1);

    static RoomUI& room() { return find<RoomUI>("Room"); }

    /// A seat of the room screen itself, never of a picker.
    static SeatUI& seat(int pos);

    /// The names of the leaves that show in a control, in the order of its layout.
    static std::vector<std::string> pictures(const Control& control);
    static std::vector<std::string> marks(int pos) { return pictures(seat(pos)); }

    /// Takes the numbers of the room and match packets that the client has sent.
    std::vector<int> requests();

    /// The latest effect with `name` in its path, or null.
    static const engine::Audio::StartedEffect* lastEffect(std::string_view name);

private:
    std::vector<Player> players_;
};

}  // namespace moonharbor::test
