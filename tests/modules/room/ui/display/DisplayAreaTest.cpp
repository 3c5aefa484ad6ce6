#include <limits>
#include <set>

#include "modules/room/ui/PhaseScreenTest.h"
#include "modules/room/ui/display/DisplayAreaUI.h"

namespace moonharbor::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DisplayAreaTest : public PhaseScreenTest {
protected:
    static DisplayAreaUI& area() { return room().displayAreaUI(); }
    static std::string countdown() { return area().child<Label>("timeTips").getString(); }
    // 0 when the gate is closed and -540 when it is open.
    static float leftLeafX() {
        return area().child<DisplayObject>("doorPanel.DisplayTop.door.leftDoor").getPositionX();
    }

    // Joins the names of all visible tips from both groups. Two tips at once would run together
    // into one string and fail a comparison with either name.
    static std::string tip() {
        std::string names;
        for (const char* group : {"tipsView", "recordPanel"}) {
            for (const std::string& name : visibleChildren(area().child(group))) {
                names += name;
            }
        }
        return names;
    }
};

TEST_F(DisplayAreaTest, GateClosesForTheDealAndOpensAtNightfall) {
    enterRoom(Human, RoomModel::RoomModel10);
    EXPECT_EQ(tip(), "start");
    step(1.1);
    EXPECT_EQ(leftLeafX(), 0);
    saveScreen("PhaseGameBegin");

    phase(Phase::GAME_BEGIN, 2, 0);
    // Entering the room has already closed the gate, so GAME_BEGIN must not close it a second
    // time.
    EXPECT_EQ(timesPlayed("close_door"), 1);
    phase(Phase::SELECT_CARD, 5, 0);
    EXPECT_EQ(tip(), "");

    phase(Phase::NIGHT_BEGIN, 2);
    step(1.1);
    EXPECT_EQ(leftLeafX(), -540);
    EXPECT_EQ(tip(), "nightbegin");
    EXPECT_FALSE(area().child("aniBgView.day").isVisible());
    saveScreen("PhaseNightBegin");

    phase(Phase::NIGHT_BEGIN, 2, 2);
    // The second night finds the gate open and must not play its sound again.
    EXPECT_EQ(timesPlayed("open_door"), 1);
}

TEST_F(DisplayAreaTest, LaterNightBuildsNoGateButOpensOneLeftClosed) {
    send(GCMatchRoomEnter{kRoomId, RoomModel::RoomModel6});
    phase(Phase::NIGHT_BEGIN, 2, 3);
    // Joining at a later night must not build a gate just to open it, so the panel stays empty.
    EXPECT_EQ(area().child("doorPanel").getChildrenCount(), 0);

    phase(Phase::GAME_BEGIN, 2, 0);
    // Stops 0.3 seconds after GAME_BEGIN, while the gate is on its way. The night that follows
    // must still bring the leaf all the way to -540.
    step(0.3);
    phase(Phase::NIGHT_BEGIN, 2, 2);
    step(1.1);
    EXPECT_EQ(leftLeafX(), -540);
}

TEST_F(DisplayAreaTest, EachViewerGetsTheTipAndCountdownOfThePhase) {
    struct Case {
        CARD_TYPE card;
        DEAD_TYPE dead;
        Phase phase;
        std::string tip;
        std::string countdown;
    };
    constexpr DEAD_TYPE alive = DEAD_TYPE::ALIVE;
    // Phases are sent with 7 seconds. A living Witch gets no countdown here in her own phases, but
    // a dead one watches like the others. WITCH_USE_ANTIDOTE shows 15, its 7 seconds and 8 more
    // for the poison that follows.
    const Case cases[] = {
        {Wolf, alive, Phase::ACTION, "", ""},
        {Seer, alive, Phase::ACTION, "", ""},
        {Guard, alive, Phase::ACTION, "", ""},
        {Witch, alive, Phase::WITCH_USE_ANTIDOTE, "daywaitting", ""},
        {Witch, alive, Phase::WITCH_USE_POISON, "daywaitting", ""},
        {Witch, DEAD_TYPE::BeVote, Phase::WITCH_USE_ANTIDOTE, "witchsave", "15"},
        {Human, alive, Phase::WITCH_USE_POISON, "witchsave", "7"},
        {Human, alive, Phase::HUNTER_BE_KILL, "hunter", "7"},
        {Human, alive, Phase::HUNTER_BE_VOTE, "hunter", "7"},
        {Hunter, alive, Phase::HUNTER_BE_VOTE, "daybegin", ""},
        {Human, alive, Phase::VOTING, "votebegin", ""},
        {Human, alive, Phase::PK_VOTING, "votebegin", "7"},
        {Human, alive, Phase::VOTING_RESULT, "", ""},
        {Human, alive, Phase::SPEECH, "daybegin", ""},
    };
    startGame(kTenCards);
    for (const Case& c : cases) {
        SCOPED_TRACE(phaseKey(c.phase));
        update({.id = id(1), .card = c.card, .dead = c.dead});
        // A day between the cases drops the tip and the countdown of the last one. Without it
        // WITCH_USE_POISON would go on with the time left from WITCH_USE_ANTIDOTE instead of
        // showing its own 7.
        phase(Phase::DAY_BEGIN, 2);
        phase(c.phase, 7);
        EXPECT_EQ(tip(), c.tip);
        EXPECT_EQ(countdown(), c.countdown);
        EXPECT_EQ(area().child("aniBgView.night").isVisible(), isNight(c.phase));
    }
}

TEST_F(DisplayAreaTest, SleepersSeeTheGuardOnlyWhenOneIsKnown) {
    startGame(kTenCards);
    // The tip for ACTION varies between nights, so forty of them are played and the different tips
    // collected. The set sorts them, and the expected names must be listed in alphabetical order.
    const auto tipsSeen = [this] {
        std::set<std::string> seen;
        for (int night = 0; night < 40; ++night) {
            phase(Phase::ACTION, 18);
            // insert reports true for a tip not yet in the set, so a picture is saved once per tip
            // and not forty times.
            if (seen.insert(tip()).second) saveScreen("PhaseTip-" + tip());
        }
        return seen;
    };
    EXPECT_THAT(tipsSeen(), ElementsAre("seer", "wolftips"));
    // The ten cards hold no Guard. Once seat 5 is known to be one, the guard's tip joins the
    // others.
    update({.id = id(5), .card = Guard});
    EXPECT_THAT(tipsSeen(), ElementsAre("guard", "seer", "wolftips"));

    // A dead wolf no longer acts, so he gets a tip and the countdown like the sleepers.
    update({.id = id(1), .card = Wolf, .dead = DEAD_TYPE::BeVote});
    phase(Phase::ACTION, 9);
    EXPECT_NE(tip(), "");
    EXPECT_EQ(countdown(), "9");
}

TEST_F(DisplayAreaTest, OneCountdownSpansBothOfTheWitchsDecisions) {
    startGame(kTenCards);
    phase(Phase::WITCH_USE_ANTIDOTE, 3);
    step(3.1);
    phase(Phase::WITCH_USE_POISON, 30);
    // The countdown began at 3 + 8 = 11 seconds. After 3.1 there are 7.9 left, shown rounded up as
    // 8, and the 30 sent with the poison phase are ignored. Later 0.9 reads as 1, and below zero
    // the label is empty.
    EXPECT_EQ(countdown(), "8");
    saveScreen("PhaseTip-witchsave");
    step(7);
    EXPECT_EQ(countdown(), "1");
    step(1);
    EXPECT_EQ(countdown(), "");

    // Adding the 8 seconds of the poison phase to the largest int would overflow, so the countdown
    // has to stop at that value.
    phase(Phase::WITCH_USE_ANTIDOTE, std::numeric_limits<int>::max());
    EXPECT_EQ(countdown(), "2147483647");
    // A negative time must not count on below zero: the label is empty afterwards.
    phase(Phase::HUNTER_BE_KILL, -4);
    step(1.1);
    EXPECT_EQ(countdown(), "");
}

TEST_F(DisplayAreaTest, SpeakerStaysUntilTheSceneryChangesOrTheGameEnds) {
    startGame(kTenCards);
    phase(Phase::DAY_BEGIN, 2);
    saveScreen("PhaseDayBegin");
    const Control& faces = area().child("facePanel");

    phase(Phase::SPEECH, 55);
    send(GCRoomLastWord{.id = id(3), .dt = 30});
    // The second speaker replaces the first, so there is one face and not two.
    send(GCRoomSpeech{.id = id(10), .dt = 40, .list = {1, 2}});
    EXPECT_EQ(faces.getChildrenCount(), 1);
    const Control& number = area().child("infoPanel.DisplayInfo.number");
    EXPECT_THAT(visibleChildren(number.child("Number.other")), ElementsAre("other10"));
    saveScreen("PhaseSpeaker");

    // The turn from SPEECH to HUNTER_BE_KILL removes the face but only hides the number, which is
    // why the reference to it can still be used below.
    phase(Phase::HUNTER_BE_KILL, 8);
    EXPECT_EQ(faces.getChildrenCount(), 0);
    EXPECT_FALSE(number.isVisible());
    saveScreen("PhaseTip-hunter");

    // An id that is not in the room has no seat, so the number must be blank and not keep the 10
    // of the last speaker.
    send(GCRoomSpeech{.id = "stranger", .dt = 5});
    EXPECT_THAT(visibleChildren(number.child("Number.other")), IsEmpty());
    phase(Phase::GAME_END, 5);
    EXPECT_EQ(faces.getChildrenCount(), 0);
}

TEST_F(DisplayAreaTest, SecondRematchBannerReplacesTheFirstAndLeavesWithTheNextGame) {
    startGame(kSixCards);
    // The banner is counted among the raw nodes of the area, so the test compares with the count
    // before it instead of a fixed number.
    const std::size_t drawnBefore = area().node().getChildren().size();
    send(GCRoomGo{});
    send(GCRoomGo{});
    EXPECT_EQ(area().node().getChildren().size(), drawnBefore + 1);

    phase(Phase::GAME_BEGIN, 2, 0);
    step(2);
    EXPECT_EQ(area().node().getChildren().size(), drawnBefore);
}

TEST_F(DisplayAreaTest, EndTableTellsEveryFateUntilTheNextNight) {
    startGame(kTenCards);
    const auto row = [](int seat) -> Control& {
        return area().child("endinfoPanel.GameEndInfo.seats.seat" + std::to_string(seat));
    };
    const auto line = [&](int seat) { return row(seat).child<Label>("tips").getString(); };

    phase(Phase::GAME_END, 5);
    send(GCRoomEndInfo{.win = 1, .list = players(kSixCards)});
    tap("GameResult.btnOk");
    // Row 6 stands at 228.5 in a table of six and at 0 in one of ten, so the rows must be placed
    // anew for the seats of each game.
    EXPECT_EQ(row(6).getPositionX(), 228.5f);
    EXPECT_FALSE(row(7).isVisible());
    saveScreen("EndTableSix");

    std::vector<Player> list = players(kTenCards);
    // Seat 2 was voted out and left afterwards, and the table must tell the death, not the
    // leaving. Seat 3 fled while alive, so there the flight is told.
    list[1].dead = DEAD_TYPE::BeVote;
    list[1].playing = PLAYING_TYPE::LEFT_AFTER_DEATH;
    list[2].playing = PLAYING_TYPE::FLED;
    list[3].dead = DEAD_TYPE::WolfKill;
    send(GCRoomEndInfo{.win = 1, .list = list});
    tap("GameResult.btnOk");
    EXPECT_EQ(area().child("endinfoPanel").getChildrenCount(), 1);
    EXPECT_EQ(row(6).getPositionX(), 0);
    EXPECT_EQ(line(1), "村民(存活)");
    EXPECT_EQ(line(2), "狼人(票杀)");
    EXPECT_EQ(line(3), "预言家(逃跑)");
    saveScreen("EndTable");

    // A card and a fate with unknown values leave their texts empty, so the line is just "()". A
    // position of 13 and a missing one have no row, and rows 2 and 3 must be hidden, not keep the
    // players of the table before.
    list[0].card = CARD_TYPE{42};
    list[0].dead = DEAD_TYPE{-1};
    list[1].pos = 13;
    list[2].pos.reset();
    send(GCRoomEndInfo{.win = 1, .list = list});
    EXPECT_EQ(line(1), "()");
    EXPECT_FALSE(row(2).isVisible() || row(3).isVisible());

    // The table outlives GAME_END and is cleared by the night of the next game.
    phase(Phase::NIGHT_BEGIN, 2);
    EXPECT_EQ(area().child("endinfoPanel").getChildrenCount(), 0);
}

}  // namespace

}  // namespace moonharbor::test
