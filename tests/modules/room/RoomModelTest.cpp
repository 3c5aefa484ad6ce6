/*
 * Feeds player records and phase changes straight into the room's data and checks what it then
 * reports, with no server or UI. PlayerData and GameData are singletons, so the tests begin by
 * loading the list or phases they need. The fixture's RoomModule supplies "me" as the local
 * player's id, on which card visibility and ownership depend.
 */
#include <gmock/gmock.h>

#include "modules/room/RoomModule.h"

namespace moonharbor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using enum CARD_TYPE;

// An online player in a seat. Note that isOnline is 0 while connected and 1 after a drop.
Player present(const std::string& id, int pos, CARD_TYPE card = Hidden) {
    Player player{.id = id, .card = card, .show = 0, .dead = DEAD_TYPE::ALIVE, .pos = pos};
    player.playing = PLAYING_TYPE::IN_ROOM;
    player.isOnline = 0;
    return player;
}

class RoomModelTest : public testing::Test {
protected:
    RoomModule module_{[] { return "me"; }};
    PlayerData& roster = PlayerData::getInstance();
    GameData& store = GameData::getInstance();
};

TEST_F(RoomModelTest, AMergeReportsOnlyChangesAndKeepsFieldsThatDidNotCome) {
    const std::vector list{present("me", 1), present("b", 2)};
    EXPECT_THAT(roster.refreshPlayerList(list), ElementsAre("me", "b"));
    EXPECT_THAT(roster.refreshPlayerList(list), IsEmpty());

    // Only the id and ext are set here; the seat and the living state from the earlier list must
    // survive the merge.
    EXPECT_THAT(roster.refreshPlayerInfo({.id = "b", .ext = 1}), ElementsAre("b"));
    EXPECT_EQ(roster.getPlayerById("b").pos, 2);
    EXPECT_TRUE(roster.isAlive("b"));
}

TEST_F(RoomModelTest, AnUnknownIdGetsARecordThatIsNeitherAliveNorOnlineNorSeated) {
    roster.refreshPlayerList({present("me", 1)});
    ASSERT_TRUE(roster.isFullSeat());

    // The lookup itself creates the seatless record, and from then on the full room no longer
    // counts as full. It does not hold back readiness.
    EXPECT_FALSE(roster.getPlayerById("ghost").pos);
    EXPECT_FALSE(roster.isAlive("ghost") || roster.isOnline("ghost") || roster.isCanSelectPlayer("ghost"));
    EXPECT_FALSE(roster.isFullSeat());
    EXPECT_TRUE(roster.isAllReady());

    // A record with an empty id must take no seat, even though it names one.
    roster.refreshPlayerList({present("", 2)});
    EXPECT_EQ(roster.getPlayerByPos(2), nullptr);
    EXPECT_FALSE(roster.isRoomOwnerById(""));
}

TEST_F(RoomModelTest, ISeeMyOwnCardRevealedCardsAndAsAWolfMyFellows) {
    roster.refreshPlayerList({present("me", 1, Seer), present("wolf", 2, Wolf), present("witch", 3, Witch)});
    const auto seen = [&](const std::string& id) { return roster.getRoomCard(roster.getPlayerById(id)); };
    EXPECT_THAT((std::vector{seen("me"), seen("wolf"), seen("witch")}), ElementsAre(Seer, Hidden, Hidden));

    // The roster has not changed, only my own card, so visibility is worked out on each request.
    roster.setMyRoomCard(Wolf);
    EXPECT_THAT((std::vector{seen("wolf"), seen("witch")}), ElementsAre(Wolf, Hidden));

    roster.setRoomCard("witch", Witch);
    EXPECT_EQ(seen("witch"), Witch);
}

TEST_F(RoomModelTest, OwnershipMovesAtOnceOnLeavingButNotOnDropping) {
    Player dropped = present("a", 1);
    dropped.isOnline = 1;
    // "a" comes first but is offline, so ownership passes to "b". That follows the order of the
    // list, as "me" has the lower seat.
    roster.refreshPlayerList({dropped, present("b", 3), present("me", 2)});
    EXPECT_TRUE(roster.isRoomOwnerById("b"));

    roster.setPlayerOnlineState("b", 1);
    EXPECT_TRUE(roster.isRoomOwnerById("b"));
    roster.setPlayerPlayingState("b", PLAYING_TYPE::FLED);
    EXPECT_TRUE(roster.isRoomOwner());
}

TEST_F(RoomModelTest, OnlyPresentGuestsHoldTheRematchBack) {
    roster.refreshPlayerList({present("me", 1), present("b", 2), present("c", 3)});
    // "me" is the owner here and needs no ready flag; "c" holds the rematch back until it drops.
    roster.setRoomReady(1, "b");
    roster.setRoomReady(0, "c");
    EXPECT_FALSE(roster.isAllReady());
    roster.setPlayerOnlineState("c", 1);
    EXPECT_TRUE(roster.isAllReady());
}

TEST_F(RoomModelTest, TheHistoryHoldsOneGroupForTheOpeningAndOneForEachNight) {
    using enum Phase;
    // The first two phases fall into the opening group, NIGHT_BEGIN starts the next, and DAY_BEGIN
    // and SPEECH join it. The second NIGHT_BEGIN below starts the third.
    for (const Phase key : {GAME_BEGIN, SHOW_CARD, NIGHT_BEGIN, DAY_BEGIN, SPEECH}) {
        store.setGameProcess({key, 5, 1, key});
    }
    // The same phase again in the same night overwrites its entry, so arg1 goes from 5 to 45 and
    // no phase is added.
    store.setGameProcess({SPEECH, 45, 1, SPEECH});
    store.pushProcess(GCRoomVotingRet{{{"a", "b"}}});
    store.pushProcess(GCRoomDayVotingResult{""});
    store.setGameProcess({NIGHT_BEGIN, 2, 2, NIGHT_BEGIN});

    ASSERT_EQ(store.getCache().size(), 3u);
    const ProcessGroup& first = store.getCache()[1];
    EXPECT_THAT(first.phases, ElementsAre(Key(NIGHT_BEGIN), Key(DAY_BEGIN), Key(SPEECH)));
    EXPECT_EQ(first.phases.at(SPEECH).arg1, 45);
    EXPECT_EQ(first.votes.value().size(), 1u);
    // An empty id records a vote that sent nobody out, unlike a group with no value, where no
    // result has come.
    EXPECT_EQ(first.votedOut, "");
    EXPECT_FALSE(store.getCache()[2].votedOut);

    store.clearCache();
    EXPECT_THAT(store.getCache(), IsEmpty());
    // Clearing the history keeps the last duration of each phase; VOTING was never set and falls
    // back to 10.
    EXPECT_EQ(store.getGameProcessDt(SPEECH), 45);
    EXPECT_EQ(store.getGameProcessDt(VOTING), 10);
}

}  // namespace
}  // namespace moonharbor
