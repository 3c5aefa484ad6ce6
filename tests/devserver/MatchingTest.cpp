/*
 * Puts people and bots into rooms and follows them through matching, dealing, dropped connections
 * and rematches. The server's clock moves only when a test steps it, so waits of seconds or whole
 * games pass at once. ServerMatchingTest starts with ann and bob in the lobby and keeps its data
 * across restarts; the ServerDealTest cases build their own servers with a fixed order of cards.
 * Most checks read the packets a player received, so who takes which packet, and when, matters.
 */
#include <deque>
#include <set>

#include <gmock/gmock.h>

#include "devserver/game/Room.h"
#include "modules/match/Protocol.h"
#include "modules/recharge/Protocol.h"
#include "support/engine/TempDir.h"
#include "support/server/SocketPlayer.h"

namespace moonharbor::test {
namespace {

using enum RoomModel;
using namespace PacketID;

struct ServerMatchingTest : testing::Test {
    ServerMatchingTest() {
        ann.enterLobby("ann");
        bob.enterLobby("bob");
    }

    // Moves on in quarter seconds so that timed steps happen in order. 0.25 is exact in binary, so
    // wait(2.75) makes 11 steps with no rounding error.
    void wait(double seconds) {
        for (; seconds > 0; seconds -= 0.25)
            server.step(0.25);
    }

    void seatBoth() {
        ann.send(CGMatchStart{RoomModel6});
        bob.send(CGMatchStart{RoomModel6});
        wait(3);
    }

    // bob must be seated, as his room is used without a check. The limit of 30 game minutes keeps
    // a game that does not end from hanging the test.
    void finishGame() {
        for (int minute = 0; minute < 30 && !server->roomOf(bob.id())->game().isOver(); ++minute)
            wait(60);
    }

    TempDir dataDir;
    TestServer server{{.dataDir = dataDir.path()}};
    SocketPlayer ann{server};
    SocketPlayer bob{server};
};

TEST_F(ServerMatchingTest, PeopleSitFirstAndBotsFillUpAfterTheWait) {
    SocketPlayer quitter(server);
    quitter.enterLobby("quitter");
    // The request to start in this mode is answered with a cancellation, and the player can queue
    // again straight away.
    quitter.ask<GCMatchCancle>(CGMatchStart{RoomModel12J});
    // The order of sending decides the seats: bob comes first, and once quitter has left, ann
    // moves up to the second.
    for (SocketPlayer* player : {&bob, &quitter, &ann})
        player->send(CGMatchStart{RoomModel10});
    quitter.send(CGMatchCancle{});
    // A quarter second before the end of the 3 s wait bots are already counted, but no room has
    // been entered.
    wait(2.75);
    EXPECT_GT(ann.takeAll<GCMatchResult>().back().cnt, 2);
    EXPECT_FALSE(ann.take<GCMatchRoomEnter>());
    wait(0.25);
    EXPECT_FALSE(quitter.take<GCMatchRoomEnter>());

    const auto list = ann.take<GCRoomPlayerListInfo>().value().list;
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(list[0].name, "bob");
    EXPECT_EQ(list[1].name, "ann");
    std::set<std::string> names, looks;
    for (const auto& record : list)
        names.insert(record.name.value());
    // The message is kept in a variable of the loop because its list is walked by reference;
    // taking the list from a temporary would leave it dangling.
    for (const auto message = ann.take<GCFaceGetPlayerInfoList>().value(); const auto& entry : message.list) {
        looks.insert(wire::describe(GCFaceGetInfo{entry.info}));
    }
    EXPECT_EQ(names.size(), 10u);
    EXPECT_EQ(looks.size(), 9u) << "the two people wear the same default look";

    wait(2);
    const SelectCardData offer = ann.take<GCRoomSelectCardList>().value().list.at(0);
    // A new player owns 30 diamonds, and choosing a card costs the fee named in the offer.
    EXPECT_EQ(ann.ask<GCRechargeGetMoneyInfo>(CGRoomSelectCard{offer.card}).diCount, 30 - offer.fee);
}

TEST(ServerDealTest, ADealSetsTheModeAndAFullRoomDoesNotWait) {
    using enum CARD_TYPE;
    const std::vector deal{Idiot, Wolf, Guard, Human, Seer, Human};
    // The six dealt cards decide the size of the room, although the players ask for RoomModel10
    // below.
    TestServer server({.deal = deal});
    // A deque keeps its elements in place as it grows, so the connections need not be moved.
    std::deque<SocketPlayer> players;
    while (players.size() < deal.size()) {
        SocketPlayer& player = players.emplace_back(server);
        player.enterLobby("p" + std::to_string(players.size()));
        player.send(CGMatchStart{RoomModel10});
    }
    // No time has been stepped on purpose before this check: the sixth person fills the room, so
    // there is no wait for bots.
    EXPECT_EQ(players[0].take<GCMatchRoomEnter>().value().model, RoomModel6);
    server.step(2);
    server.step(5);
    // Seats follow the order of joining, so the first player gets the first card of the deal.
    for (std::size_t seat = 0; seat < deal.size(); ++seat)
        EXPECT_EQ(players[seat].take<GCRoomCard>().value().card, deal[seat]);
}

/// Bots fill the seats one by one while the player waits; every message of matching names the dealt room.
TEST(ServerDealTest, MatchingTellsTheDealtModeWhicheverCardWasTapped) {
    using enum CARD_TYPE;
    const std::pair<std::vector<CARD_TYPE>, RoomModel> deals[] = {
        {{Idiot, Wolf, Guard, Human, Seer, Human}, RoomModel6},
        {{Witch, Wolf, Wolf, Wolf, Human, Human, Human, Human, Seer, Hunter}, RoomModel10},
        {{Guard, Wolf, Wolf, Wolf, Seer, Witch, Hunter, Idiot, Human, Human, Human, Human}, RoomModel12},
    };
    for (const auto& [deal, dealt] : deals) {
        for (const RoomModel tapped : {RoomModel6, RoomModel10}) {
            SCOPED_TRACE(testing::Message() << deal.size() << " cards, card " << static_cast<int>(tapped));
            TestServer server({.deal = deal});
            SocketPlayer player(server);
            player.enterLobby("p1");
            player.send(CGMatchStart{tapped});
            // Taking the packet in the condition ends the loop as soon as the room is entered, at
            // the latest after 20 * 0.25 = 5 s.
            for (int frame = 0; frame < 20 && !player.take<GCMatchRoomEnter>(); ++frame)
                server.step(0.25);

            const std::vector progress = player.takeAll<GCMatchResult>();
            ASSERT_GT(progress.size(), 2u);
            for (const GCMatchResult& each : progress) {
                EXPECT_EQ(each.roomModel, dealt);
                EXPECT_EQ(std::ssize(each.list), each.cnt);
            }
            // The last progress message comes before the room is full but past the half: for ten
            // cards the count lies between 6 and 9.
            EXPECT_LT(progress.back().cnt, std::ssize(deal));
            EXPECT_GT(progress.back().cnt, std::ssize(deal) / 2);
            EXPECT_EQ(player.take<GCRoomPlayerListInfo>().value().list.size(), deal.size());
            server.step(2);
            server.step(5);
            EXPECT_EQ(player.take<GCRoomCard>().value().card, deal[0]);
        }
    }
}

/// So that the wolves can talk at length: the night's actions take the server's seconds, and say so.
TEST(ServerDealTest, TheNightsActionsLastTheSecondsTheServerWasGiven) {
    using enum CARD_TYPE;
    TestServer server({.deal = {Wolf, Wolf, Human, Human, Seer, Witch}, .actionSeconds = 90});
    SocketPlayer wolf(server);
    wolf.enterLobby("p1");
    wolf.send(CGMatchStart{RoomModel6});

    std::vector<std::pair<double, GCRoomGameState>> phases;
    // Notes when each phase was announced and stops at the witch's turn, which follows the action
    // phase. Testing for an empty list first keeps back() from being called on nothing, and 180 s
    // is the upper limit.
    for (double now = 0; now < 180 && (phases.empty() || phases.back().second.key != "witch_use_antidote");
         now += 0.25) {
        server.step(0.25);
        for (const GCRoomGameState& phase : wolf.takeAll<GCRoomGameState>())
            phases.emplace_back(now, phase);
    }
    // The entry before the last is read below, so there must be at least two.
    ASSERT_GE(phases.size(), 2u);
    const auto& [actionBegan, action] = phases[phases.size() - 2];
    EXPECT_EQ(action.key, "action");
    EXPECT_EQ(action.arg1, 90);
    // Phases are seen only at quarter-second steps, hence the tolerance of 0.5.
    EXPECT_NEAR(phases.back().first - actionBegan, 90, 0.5);
}

TEST_F(ServerMatchingTest, ADroppedPlayerIsOfferedTheGameUntilItIsOver) {
    seatBoth();
    ann.reconnect();
    // The server has to be stepped once to notice the lost connection and tell bob.
    server.step();
    EXPECT_EQ(bob.take<GCRoomOnline>().value().isOnline, 1);

    ann.logIn("ann");
    // The offer to return comes after all other login packets. Its mode and room number are sent
    // back to accept it.
    EXPECT_EQ(ann.numbers().back(), GC_ROOM_ONLINE_JOIN);
    const GCRoomOnlineJoin offer = ann.take<GCRoomOnlineJoin>().value();
    EXPECT_EQ(offer.ret, 0);
    ann.ask<GCRoomOnlineJoinEnd>(CGRoomOnlineJoin{offer.mod, offer.roomId});

    // ann drops out again and stays away until the end, so her next login finds a game that can no
    // longer be joined.
    ann.reconnect();
    finishGame();
    EXPECT_NE(ann.ask<GCRoomOnlineJoin>(CGReLogin{.token = ann.token()}).ret, 0);
    EXPECT_EQ(bob.take<GCRoomQuit>().value().playing, PLAYING_TYPE::LEFT_AFTER_GAME);
}

TEST_F(ServerMatchingTest, AfterARestartOnlyThoseStillInARoomAreToldItIsGone) {
    seatBoth();
    // bob leaves before the restart and ann does not. The room itself is lost, but who was in it
    // must be remembered for ann to be told.
    bob.send(CGRoomQuit{});
    server.restart();
    for (SocketPlayer* player : {&ann, &bob}) {
        player->reconnect();
        player->send(CGReLogin{.token = player->token()});
    }
    EXPECT_NE(ann.take<GCRoomOnlineJoin>().value().ret, 0);
    EXPECT_FALSE(bob.take<GCRoomOnlineJoin>());
}

TEST_F(ServerMatchingTest, ARematchKeepsWhoeverStaysAndFillsTheRest) {
    seatBoth();
    const int firstRoom = bob.take<GCMatchRoomEnter>().value().id;
    finishGame();
    wait(5);
    // ann leaves only after the game is over; the five stayers are then bob and the four bots.
    ann.send(CGRoomQuit{});
    // Drops the packets of the first game, which would otherwise show up in the exact list below.
    bob.clear();
    const std::vector<std::string> stayers = bob.ask<GCMatchResult>(CGRoomGo{}).list;
    ASSERT_EQ(stayers.size(), 5u);
    wait(3);

    EXPECT_THAT(bob.numbers(),
                testing::ElementsAre(GC_ROOM_GO, GC_FACE_GET_PLAYER_INFO_LIST, GC_MATCH_ROOM_ENTER,
                                     GC_ROOM_PLAYER_LIST_INFO, GC_ROOM_GAME_STATE));
    EXPECT_NE(bob.take<GCMatchRoomEnter>().value().id, firstRoom);
    const auto list = bob.take<GCRoomPlayerListInfo>().value().list;
    ASSERT_EQ(list.size(), 6u);
    // Those who stayed keep their order in the first five seats, and the newcomer takes the sixth.
    for (std::size_t seat = 0; seat < stayers.size(); ++seat)
        EXPECT_EQ(list[seat].id, stayers[seat]);
    EXPECT_EQ(server->roomOf(ann.id()), nullptr);
}

}  // namespace
}  // namespace moonharbor::test
