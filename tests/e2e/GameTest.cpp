/*
 * Drives the real client through a game while looking straight into the server's room, so that
 * what the client shows can be compared with the server's own record. join has to come first, as
 * it starts the server, logs in and finds the match; the other helpers rely on my having a seat.
 * The room is looked up by my player id on each call, which keeps the helpers valid after a
 * rematch.
 */
#include "e2e/GameTest.h"

#include <fmt/core.h>

#include "modules/face/Face.h"
#include "modules/match/Protocol.h"
#include "modules/room/GameData.h"
#include "modules/room/PlayerData.h"

namespace moonharbor::test {

void GameTest::join(std::vector<CARD_TYPE> deal, int accompliceCount) {
    serve({.wait = 2, .deal = std::move(deal)});
    logInAs();
    // Accomplices enter from the frame callback, once my own match is under way, so that the first
    // seat is mine; the check at the end of join confirms it.
    me.onFrame = [this, accompliceCount] {
        while (std::ssize(accomplices) < accompliceCount) {
            SocketPlayer& accomplice = accomplices.emplace_back(server());
            accomplice.enterLobby(fmt::format("同伴{}", accomplices.size()));
            // Accomplices ask for a room of six, so a deal used with them needs six cards.
            accomplice.send(CGMatchStart{RoomModel::RoomModel6});
        }
        for (SocketPlayer& accomplice : accomplices) {
            // Sent on each frame without looking at the phase, so a turn is passed as soon as it
            // comes.
            accomplice.send(CGRoomSpeechEnd{});
            accomplice.send(CGRoomPkSpeechEnd{});
        }
    };
    me.match();
    ASSERT_EQ(seat(1).id, PlayerData::getInstance().getMyPlayerId());
}

void GameTest::playUntil(Phase phase) {
    me.playUntil([phase] { return GameData::getInstance().getGameKey() == phase; });
}

const devserver::Room& GameTest::room() {
    const devserver::Room* room = server()->roomOf(PlayerData::getInstance().getMyPlayerId());
    require(room, "the server has seated me nowhere");
    return *room;
}

const devserver::Player& GameTest::seat(int pos) {
    return room().table().players().at(static_cast<std::size_t>(pos - 1));
}

void GameTest::expectSameRoster() {
    const auto essentials = [](const Player& player) {
        return std::tuple(player.id, player.name, player.card, player.dead, player.playing, player.isOnline);
    };
    for (const Player& truth : room().table().listFor(seat(1))) {
        const PlayerPtr mirrored = PlayerData::getInstance().getPlayerByPos(truth.pos.value());
        ASSERT_TRUE(mirrored);
        EXPECT_EQ(essentials(*mirrored), essentials(truth));
    }
}

void GameTest::finishGame() {
    me.playToResult();
    ASSERT_TRUE(room().game().isOver());
    expectSameRoster();

    // Of other players' looks, whatever rooms came before, only those of this one's seats are kept.
    std::vector<std::string> seated, kept;
    for (const devserver::Player& player : room().table().players())
        seated.push_back(player.id);
    for (const auto& [id, look] : Face::getInstance().playerFaceDataList)
        kept.push_back(id);
    EXPECT_THAT(kept, testing::UnorderedElementsAreArray(seated));

    const bool iAmWolf = seat(1).card == CARD_TYPE::Wolf;
    // True when my side and the winning side match: a Seer whose camp wins gives false == false,
    // hence a win.
    const bool won = iAmWolf == (room().table().winner() == devserver::Camp::Wolves);
    EXPECT_NE(shown(won ? "GameResult.win" : "GameResult.lose"), nullptr);
}

}  // namespace moonharbor::test
