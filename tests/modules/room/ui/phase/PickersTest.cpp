/*
 * Drives the seat pickers that open in a player's phase: server messages are fed in, seats are
 * tapped, and then both the screen and the requests the client sent are checked. A test seats the
 * viewer with a role, sends whatever history the picker must know, and only then announces the
 * phase that opens it. The fixture reads seats by name under "Vote" and turns sent requests into
 * pairs of id and op, where 1 picks a seat and 0 withdraws the pick. Collecting requests empties
 * them from the peer, so a later check sees just what was sent since the last one.
 */
#include <fmt/core.h>

#include "audio/SoundManager.h"
#include "modules/room/ui/PhaseScreenTest.h"

namespace moonharbor::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

class PickersTest : public PhaseScreenTest {
protected:
    // The viewer's card is the front one of the ten, so seat 1 is "me" in the tests that start
    // here; the other nine cards stay as dealt.
    void enterAs(CARD_TYPE card) {
        Cards cards = kTenCards;
        cards.front() = card;
        startGame(cards);
    }

    static Control& choice(int pos) { return find("Vote.Seat" + std::to_string(pos)); }

    void tapSeats(std::initializer_list<int> seats) {
        for (const int pos : seats) {
            tap(choice(pos));
        }
    }

    // Probes seats 1 to 10, so it suits the ten-card table that enterAs() deals. A mask does not
    // by itself mean that taps are refused, as the seer's test shows.
    static std::vector<int> maskedSeats() {
        std::vector<int> masked;
        for (int pos = 1; pos <= 10; ++pos) {
            if (choice(pos).child("select").isVisible()) masked.push_back(pos);
        }
        return masked;
    }

    /// The wolf pictures of the wolves' badges shown on a seat.
    static std::vector<const DisplayObject*> killBadges(int pos) {
        std::vector<const DisplayObject*> badges;
        for (const DisplayObjectPtr& child : choice(pos).getChildren()) {
            if (child->isVisible() && child->name.starts_with("killer")) {
                // The picture is returned rather than the badge because the layout checks measure
                // it; badgeNumbers() climbs back from it to the badge.
                badges.push_back(&static_cast<const Control&>(*child).child<DisplayObject>("bgs.wolfBg"));
            }
        }
        return badges;
    }

    /// The seat numbers that the wolves' badges on a seat show, from the left.
    static std::vector<int> badgeNumbers(int pos) {
        std::vector<int> numbers;
        for (const DisplayObject* badge : killBadges(pos)) {
            // Two steps up, from wolfBg over bgs to the badge itself, under which the number
            // pictures lie.
            const Control& number = *badge->getParent()->getParent();
            for (int seat = 1; seat <= 12; ++seat) {
                for (const char* style : {"my", "other"}) {
                    // Seat 6 is looked up as "my.my6" and "other.other6", so a number is found
                    // whichever of the two styles the badge uses.
                    if (number.child<DisplayObject>(fmt::format("{0}.{0}{1}", style, seat)).isVisible()) {
                        numbers.push_back(seat);
                    }
                }
            }
        }
        return numbers;
    }

    /// Where a wolf's badge writes its number: the middle of the wolf's head.
    static Rect numberOf(const DisplayObject& badge) {
        const Rect box = boxOf(badge);
        // Cuts a fifth off both sides: a badge 100 wide at x 0 keeps its number between 20 and 80.
        // Neighbours may therefore overlap a badge's edges without failing the checks.
        return {box.x + box.width / 5, box.y, box.width * 3 / 5, box.height};
    }

    /// The disc of a seat's own number, in the picker.
    static Rect discOf(int pos) { return numberDiscOf(choice(pos)); }

    // Works for request types that have an id and an op; the pairs come out in the order sent, so
    // ElementsAre also checks the order of taps.
    template <class Pick>
    std::vector<std::pair<std::string, int>> picks() {
        std::vector<std::pair<std::string, int>> sent;
        for (const Pick& pick : peer.takeAll<Pick>()) {
            sent.emplace_back(pick.id, pick.op);
        }
        return sent;
    }
};

TEST_F(PickersTest, WolvesSeeEachOthersPicksAndTalk) {
    enterAs(Wolf);
    // Sent before the phase, so that the picker opens with seat 5 already out.
    update({.id = id(5), .dead = DEAD_TYPE::BeVote});
    phase(Phase::ACTION, 18);
    phase(Phase::ACTION, 18);  // a rejoin replays the phase: the new picker must still hear the pack
    EXPECT_THAT(maskedSeats(), ElementsAre(5));

    // Seat 5 is masked and yields neither a request nor a sound, which leaves two of each for
    // three taps. The wolf may pick his own seat, and moving on to 4 sends no withdrawal of 1.
    tapSeats({5, 1, 4});
    EXPECT_THAT(picks<CGRoomActionWolfKill>(), ElementsAre(Pair(id(1), 1), Pair(id(4), 1)));
    EXPECT_EQ(timesPlayed("werewolf_select"), 2);

    send(GCRoomActionWolfKill{.wolfId = id(1), .id = id(4), .selected = 1});
    send(GCRoomActionWolfKill{.wolfId = id(2), .id = id(4), .selected = 1});
    send(GCRoomSpeechBegin{.id = id(2)});
    EXPECT_EQ(killBadges(4).size(), 2u);
    EXPECT_TRUE(shown("Vote.Seat2.voiceProgress"));
    saveScreen("PickerWolf");

    send(GCRoomActionWolfKill{.wolfId = id(1), .id = id(4), .selected = 0});
    // Wolf 2 goes from seat 4 to seat 3 without withdrawing first, so his badge has to move: seat
    // 4 ends up empty although only wolf 1 took his pick back. The pick by an unseated wolf with
    // no target must change nothing.
    send(GCRoomActionWolfKill{.wolfId = id(2), .id = id(3), .selected = 1});
    send(GCRoomActionWolfKill{.wolfId = "stranger", .id = "", .selected = 1});
    send(GCRoomSpeechOver{.id = id(2)});
    EXPECT_THAT(killBadges(4), IsEmpty());
    EXPECT_EQ(killBadges(3).size(), 1u);
    EXPECT_FALSE(shown("Vote.Seat2.voiceProgress"));

    // A single tap both begins and ends the speech, hence one request of either kind.
    tap("Vote.speak");
    EXPECT_EQ(peer.takeAll<CGRoomSpeechBegin>().size(), 1u);
    EXPECT_EQ(peer.takeAll<CGRoomSpeechOver>().size(), 1u);
}

TEST_F(PickersTest, WolvesBadgesLeaveEveryNameAndTheFaceInSight) {
    startGame(kTwelveCards, 2);  // the wolves sit in 2, 6, 9 and 12
    phase(Phase::ACTION, 18);
    for (const int target : {5, 6, 7}) {  // one seat of each column that has a seat to its right
        const Rect face = boxOf(choice(target).child<DisplayObject>("seat.headMask"));
        for (const int wolf : {2, 6, 9, 12}) {
            send(GCRoomActionWolfKill{.wolfId = id(wolf), .id = id(target), .selected = 1});
            // Fetched again after each pick, so the layouts of one, two, three and four badges are
            // all measured, not just the full row.
            const std::vector<const DisplayObject*> badges = killBadges(target);
            for (std::size_t i = 0; i < badges.size(); ++i) {
                const Rect box = boxOf(*badges[i]);
                const std::string where = fmt::format("seat {} badge {} of {}", target, i + 1, badges.size());
                // The y axis points up and box.y is the badge's lower edge. For a face 100 high
                // with its top at 300, that edge must stay above 290, so a badge covers at most
                // the upper tenth of the face.
                EXPECT_GT(box.y, face.top() - face.height / 10) << where;
                for (int pos = 1; pos <= 12; ++pos) {
                    EXPECT_FALSE(overlap(box, boxOf(choice(pos).child<DisplayObject>("txtName"))))
                        << where << " meets the name of seat " << pos;
                    EXPECT_FALSE(overlap(numberOf(*badges[i]), discOf(pos)))
                        << where << " lies under the number of seat " << pos;
                }
                // The last badge has no neighbour after it. For the others it is the number, not
                // the whole badge, that the next one must leave free.
                if (i + 1 < badges.size()) {
                    EXPECT_FALSE(overlap(numberOf(*badges[i]), boxOf(*badges[i + 1])))
                        << where << " is covered by the next";
                }
            }
        }
        EXPECT_EQ(killBadges(target).size(), 4u);
        if (target == 7) saveScreen("PickerWolfFour");
        // Clears the seat, so that the next target again grows from no badge to four.
        for (const int wolf : {2, 6, 9, 12}) {
            send(GCRoomActionWolfKill{.wolfId = id(wolf), .id = id(target), .selected = 0});
        }
    }

    // The badges keep the pack's order, and the first place is taken again after a withdrawal.
    for (const int wolf : {2, 6, 9, 12}) {
        send(GCRoomActionWolfKill{.wolfId = id(wolf), .id = id(7), .selected = 1});
    }
    const Rect first = boxOf(*killBadges(7).front());
    send(GCRoomActionWolfKill{.wolfId = id(2), .id = id(7), .selected = 0});
    // With wolf 2 gone the row reads 12, 6, 9, and its front badge stands exactly where the front
    // one of four stood. When he picks again he returns to the front and 12 moves behind him.
    EXPECT_THAT(badgeNumbers(7), ElementsAre(12, 6, 9));
    EXPECT_EQ(boxOf(*killBadges(7).front()).origin(), first.origin());
    send(GCRoomActionWolfKill{.wolfId = id(2), .id = id(7), .selected = 1});
    EXPECT_THAT(badgeNumbers(7), ElementsAre(2, 12, 6, 9));
}

TEST_F(PickersTest, ABoardHidesTheRoomsSeatsInEveryShapeOfWindow) {
    enterAs(Wolf);
    phase(Phase::ACTION, 18);
    // The picker stays open while the frame changes, so this checks that an open board adapts, not
    // just that a new one is laid out properly.
    for (const auto& [shape, frame] : kWindowShapes) {
        engine::Director::getInstance().setFrameSize(frame);
        expectSeatsHiddenBy("Vote.background", 10, shape);
        saveScreen("PickerWolf" + shape);
    }
}

TEST_F(PickersTest, LoneWolfHasNobodyToTalkTo) {
    startGame({Wolf, Wolf, Seer, Hunter, Human, Human});
    // Of the two wolves the viewer is the one left alive. The condition below demands that both
    // the button and the voice display are hidden.
    update({.id = id(2), .dead = DEAD_TYPE::BeVote});
    phase(Phase::ACTION, 16);
    EXPECT_FALSE(shown("Vote.speak") || shown("Vote.wolfVoice"));
    saveScreen("PickerWolfSix");
}

TEST_F(PickersTest, SeerMayExamineARevealedPlayerButNobodyTwice) {
    enterAs(Seer);
    // History that must reach a picker opened later: seat 2 has been examined, seat 4 has merely
    // shown its card.
    send(GCRoomActionSeerRet{.ret = 0, .id = id(2), .card = Wolf});
    send(GCRoomShowCard{.id = id(4), .card = Idiot});
    phase(Phase::ACTION, 3);
    EXPECT_THAT(maskedSeats(), ElementsAre(1, 2, 4));

    // Seats 1 and 2 give no request: the seer himself and the player already examined. Seat 4 is
    // masked as well but can be chosen; its second tap withdraws the pick with op 0 before seat 7
    // is taken.
    tapSeats({1, 2, 4, 4, 7});
    EXPECT_THAT(picks<CGRoomActionSeer>(), ElementsAre(Pair(id(4), 1), Pair(id(4), 0), Pair(id(7), 1)));
    saveScreen("PickerSeer");

    EXPECT_FALSE(wasStopped("seer_act"));
    step(3);
    EXPECT_FALSE(shown("Vote"));
    EXPECT_TRUE(wasStopped("seer_act"));
}

TEST_F(PickersTest, PickerOpenedInSilenceStopsNobodyElsesSound) {
    enterAs(Seer);
    // The picker opens while sound is off, and sound is back before the day begins. When its one
    // second runs out the picker has to close without stopping the sound that belongs to the day.
    SoundManager::getInstance().soundEnabled(false);
    phase(Phase::ACTION, 1);
    SoundManager::getInstance().soundEnabled(true);
    phase(Phase::DAY_BEGIN, 2);
    step(1.1);
    EXPECT_FALSE(shown("Vote"));
    EXPECT_FALSE(wasStopped("day_broke"));
}

TEST_F(PickersTest, GuardPicksAgainAfterARefusalAndIsDoneOnceAccepted) {
    enterAs(Guard);
    // An accepted guard from before this phase: seat 3 is then marked in the picker and cannot be
    // tapped, even after the phase has been replayed.
    send(GCRoomActionGuardRet{.ret = 0, .id = id(3)});
    step(3);
    phase(Phase::ACTION, 20);
    phase(Phase::ACTION, 20);
    EXPECT_TRUE(shown("Vote.Seat3.selectGuard"));
    tapSeats({3, 6});
    saveScreen("PickerGuard");

    send(GCRoomActionGuardRet{.ret = 1, .id = id(6)});
    EXPECT_THAT(toasts(), Contains("昨晚已守"));
    EXPECT_FALSE(shown("Vote.Seat6.guardSelected"));
    tapSeats({6});
    // The refusal cleared the selection, so the second tap on seat 6 is a new pick with op 1; had
    // it still been selected, the tap would have been a withdrawal.
    EXPECT_THAT(picks<CGRoomActionGuard>(), ElementsAre(Pair(id(6), 1), Pair(id(6), 1)));

    // An acceptance that names nobody at the table leaves the picker open; the one for seat 6
    // closes it at once, long before the 20 seconds are over.
    send(GCRoomActionGuardRet{.ret = 0, .id = "stranger"});
    EXPECT_TRUE(shown("Vote"));
    send(GCRoomActionGuardRet{.ret = 0, .id = id(6)});
    EXPECT_FALSE(shown("Vote"));
}

TEST_F(PickersTest, WitchPoisonsWithinHerPhase) {
    enterAs(Witch);
    phase(Phase::WITCH_USE_POISON, 4);
    send(GCRoomActionWitchPoison{.poison = 1});
    // Seat 1 is the witch herself, who is allowed as a target. Changing to seat 7 sends a second
    // pick and no withdrawal.
    tapSeats({1, 7});
    EXPECT_THAT(picks<CGRoomActionWitchPoison>(), ElementsAre(Pair(id(1), 1), Pair(id(7), 1)));
    saveScreen("PickerWitch");
    step(4);
    EXPECT_FALSE(shown("Vote"));
}

TEST_F(PickersTest, HunterIsTimedByThePhaseThatOpenedHisPicker) {
    enterAs(Hunter);
    phase(Phase::HUNTER_BE_VOTE, 8);
    // The countdown starts from the 8 seconds of HUNTER_BE_VOTE, and the picker closes with them.
    EXPECT_EQ(text("Vote.topTipsText"), "8");
    tapSeats({2});
    EXPECT_THAT(picks<CGRoomActionHunterShoot>(), ElementsAre(Pair(id(2), 1)));
    saveScreen("PickerHunter");
    step(8);
    EXPECT_FALSE(shown("Vote"));
    EXPECT_TRUE(wasStopped("pump_shotgun"));
}

TEST_F(PickersTest, EachBallotHasItsOwnMessageAndTimeAndSparesTheIdiot) {
    enterAs(Human);
    // The idiot in seat 7 has shown his card, which bars him as a target in both ballots below.
    update({.id = id(7), .card = Idiot, .show = 1, .ext = 1});
    phase(Phase::VOTING, 10);
    EXPECT_THAT(maskedSeats(), ElementsAre(7));
    tapSeats({7, 2});
    EXPECT_THAT(picks<CGRoomVoting>(), ElementsAre(Pair(id(2), 1)));
    saveScreen("PickerVote");

    phase(Phase::PK_VOTING, 6);
    EXPECT_EQ(text("Vote.topTipsText"), "6");
    tapSeats({7, 3});
    EXPECT_THAT(picks<CGRoomPkVoting>(), ElementsAre(Pair(id(3), 1)));
    // The first ballot's request was collected above, so an empty list proves that the second
    // ballot did not send the ordinary vote too.
    EXPECT_THAT(picks<CGRoomVoting>(), IsEmpty());
}

}  // namespace

}  // namespace moonharbor::test
