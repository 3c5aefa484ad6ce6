/*
 * Drives the pickers that players vote and act with: server messages open and update them, taps
 * make picks, and stepped time runs their countdown. The tests then look at what is on screen and
 * which requests reached the peer. Phases have to be started after entering the room, and time
 * moves on by explicit steps, so the durations around a closing picker are chosen to fall just
 * before and just after it.
 */
#include "core/ui/Label.h"
#include "support/room/RoomTest.h"

namespace moonharbor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Not;

using BaseOpUITest = RoomTest;

TEST_F(BaseOpUITest, CountsItsPhaseDownAndThenCloses) {
    enterRoom(CARD_TYPE::Human);
    phase(Phase::VOTING, 30);
    EXPECT_EQ(find<Label>("topTipsText").getString(), "30");
    // Half a second is left and shown as 1, so the countdown rounds up; the next 0.6 seconds take
    // it past the end.
    step(29.5);
    EXPECT_EQ(find<Label>("topTipsText").getString(), "1");
    step(0.6);
    EXPECT_EQ(shown("Vote"), nullptr);

    // Durations that make no sense run as one second: the picker is still open at 0.9 and gone at
    // 1.1.
    for (const int absurd : {0, -5, 101}) {
        phase(Phase::VOTING, absurd);
        step(0.9);
        EXPECT_NE(shown("Vote"), nullptr);
        step(0.2);
        EXPECT_EQ(shown("Vote"), nullptr) << absurd;
    }
}

TEST_F(BaseOpUITest, ClosesEarlyOnlyWhenItIsItselfToldOfAnotherPhase) {
    enterRoom(CARD_TYPE::Human);
    phase(Phase::VOTING, 30);
    send(GCRoomOnlineJoinEnd{});
    // Naming the picker's own phase must not close it. Another phase, sent further down, closes it
    // about one second later and not at once.
    find("Vote").dispatchEvent(Event::RoomAutoUiFix, {.key = "voting"});
    step(1.1);
    find("Vote").dispatchEvent(Event::RoomAutoUiFix, {.key = "speech"});
    step(0.9);
    EXPECT_NE(shown("Vote"), nullptr);
    step(0.2);
    EXPECT_EQ(shown("Vote"), nullptr);
}

TEST_F(BaseOpUITest, ChangingAPickSendsOnlyTheNewOneAndTappingItAgainWithdrawsIt) {
    enterRoom(CARD_TYPE::Human);
    phase(Phase::VOTING);
    tap("Vote.Seat3");
    tap("Vote.Seat5");
    EXPECT_EQ(shown("Vote.Seat3.voteSelected"), nullptr);
    EXPECT_NE(shown("Vote.Seat5.voteSelected"), nullptr);
    tap("Vote.Seat5");
    EXPECT_EQ(shown("voteSelected"), nullptr);
    // Moving from seat 3 to seat 5 sends no withdrawal for seat 3; the 0 at the end comes from
    // tapping seat 5 again.
    EXPECT_THAT(peer.takeAll<CGRoomVoting>(),
                ElementsAre(FieldsAre(id(3), 1), FieldsAre(id(5), 1), FieldsAre(id(5), 0)));
}

TEST_F(BaseOpUITest, IgnoresTheDeadTheGoneAndEmptySeats) {
    enterRoom(CARD_TYPE::Human);
    // Three seats become invalid in different ways: voted out, fled, and moved to no seat.
    send(GCRoomDayVotingResult{id(2)});
    send(GCRoomQuit{id(3), PLAYING_TYPE::FLED});
    send(GCRoomPlayerInfo{{.id = id(4), .pos = 0}});
    phase(Phase::VOTING);
    for (const char* slot : {"Vote.seat2", "Vote.seat3", "Vote.seat4", "Vote.seat7"}) {
        tap(slot);
    }
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(BaseOpUITest, APickerThatReplacesOneOfItsOwnKindStillHearsTheReplies) {
    enterRoom(CARD_TYPE::Wolf);
    phase(Phase::ACTION, 3);
    phase(Phase::ACTION, 16);
    // Goes past the first picker's 3 seconds while the second has time left, so the end of the old
    // one must not cut the new one off from replies.
    step(4);
    send(GCRoomActionWolfKill{id(1), id(4), 1});
    send(GCRoomActionWolfKill{id(2), id(4), 1});
    EXPECT_NE(shown("Vote.Seat4.other2"), nullptr);

    // When the first pick is withdrawn, the remaining one moves up into the first badge, so no gap
    // is left.
    send(GCRoomActionWolfKill{id(1), id(4), 0});
    EXPECT_THAT(pictures(find("Vote.Seat4")), Not(Contains("my1")));
    EXPECT_THAT(pictures(find("Vote.Seat4.killer1")), ElementsAre("wolfBg", "other2"));
}

TEST_F(BaseOpUITest, APickByNobodyInTheRoomShowsNoBadge) {
    enterRoom(CARD_TYPE::Wolf);
    phase(Phase::ACTION, 3);
    phase(Phase::ACTION, 16);
    step(4);
    // A hundred unknown ids pick the same target. The one real pick must still land in the first
    // badge, with no second badge made.
    for (int stranger = 0; stranger < 100; ++stranger)
        send(GCRoomActionWolfKill{"stranger" + std::to_string(stranger), id(4), 1});
    send(GCRoomActionWolfKill{id(2), id(4), 1});
    EXPECT_THAT(pictures(find("Vote.Seat4.killer1")), ElementsAre("wolfBg", "other2"));
    EXPECT_EQ(find("Vote.Seat4").getChild("killer2"), nullptr);
}

}  // namespace
}  // namespace moonharbor::test
