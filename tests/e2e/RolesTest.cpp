// A whole game as each of the seven roles.

#include <algorithm>

#include "core/ui/Label.h"
#include "e2e/GameTest.h"
#include "modules/master/Master.h"
#include "modules/room/PlayerData.h"

namespace moonharbor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using enum CARD_TYPE;

// Roles are listed by seat, and seat 1 is mine; the number after them is how many of the next
// seats are played by accomplices. The expectations rest on my picks landing on the highest seat
// open to me: 6 for the seer, 10 for the poison, 12 and then 11 for the guard.
class RolesTest : public GameTest {
protected:
    void expectDealt(const std::string& role) {
        playUntil(Phase::SHOW_CARD);
        EXPECT_NE(shown("CheckRole.role" + role), nullptr);
    }

    // Sends from all accomplices whatever their roles, so in the larger games a wolf's kill also
    // comes from seats that are not wolves.
    void accomplicesSend(const wire::Message auto& message) {
        for (SocketPlayer& accomplice : accomplices) {
            accomplice.send(message);
        }
    }
};

TEST_F(RolesTest, AVillagerSpeaksAndVotes) {
    join({Human, Wolf, Wolf, Seer, Hunter, Human}, 1);
    expectDealt("Villager");
    playUntil(Phase::ACTION);
    EXPECT_EQ(shown("Vote"), nullptr);
    accomplicesSend(CGRoomActionWolfKill{seat(6).id, 1});

    // The pass button shows that my turn has come. The speak button is then held, not tapped,
    // until release(), so the checks between see a speech in progress.
    me.playUntil([] { return shown("Operation.pass"); });
    press(centerOf(find("Operation.speak")));
    step(0.6);
    EXPECT_EQ(accomplices.front().takeAll<GCRoomSpeechBegin>().back().id, seat(1).id);
    EXPECT_NE(shown("Seat1.speakBg"), nullptr);
    saveScreen("GameSpeaking");
    release();

    playUntil(Phase::VOTING_RESULT);
    // Seat 6 died in the night, which leaves seat 5 as the highest one for my vote.
    EXPECT_THAT(accomplices.front().take<GCRoomVotingRet>().value().list,
                Contains(VoteEntry{seat(1).id, seat(5).id}));
    saveScreen("GameVotes");
    finishGame();
    saveScreen("GameEnd");
}

TEST_F(RolesTest, AWolfSeesHisFellowAndThePackFollowsHisPick) {
    join({Wolf, Wolf, Seer, Hunter, Human, Human});
    expectDealt("Wolf");
    playUntil(Phase::ACTION);
    EXPECT_NE(shown("Vote.Seat2.identityWolf"), nullptr);
    me.playUntil([] { return shown("Vote.Seat6.killer2"); });
    saveScreen("GameWolves");

    playUntil(Phase::NIGHT_RESULT);
    EXPECT_TRUE(isShowing("昨晚[6]号被杀了"));
    finishGame();
}

TEST_F(RolesTest, TheSeerFindsAWolf) {
    join({Seer, Human, Human, Hunter, Wolf, Wolf});
    expectDealt("Seer");
    me.playUntil([] { return isShowing("玩家[6]号"); });
    EXPECT_NE(shown("Seat6.seerWolf"), nullptr);
    finishGame();
}

TEST_F(RolesTest, TheWitchSavesOnePlayerAndPoisonsAnother) {
    join({Witch, Wolf, Human, Human, Human, Human, Seer, Hunter, Wolf, Wolf}, 1);
    expectDealt("Witch");
    playUntil(Phase::ACTION);
    // The antidote needs a victim: seat 3 is attacked, and being alive at the night's result shows
    // that it was saved.
    accomplicesSend(CGRoomActionWolfKill{seat(3).id, 1});
    playUntil(Phase::NIGHT_RESULT);
    EXPECT_EQ(seat(3).dead, DEAD_TYPE::ALIVE);

    playUntil(Phase::LAST_WORDS_BE_KILL);
    EXPECT_EQ(seat(10).dead, DEAD_TYPE::WitchPoison);
    EXPECT_NE(shown("Seat10.outKilled"), nullptr);
    finishGame();
}

TEST_F(RolesTest, TheHunterTakesAWolfWithHim) {
    join({Hunter, Wolf, Seer, Human, Human, Wolf}, 1);
    expectDealt("Hunter");
    playUntil(Phase::ACTION);
    accomplicesSend(CGRoomActionWolfKill{seat(1).id, 1});

    playUntil(Phase::LAST_WORDS_BE_KILL);
    EXPECT_THAT(toasts(), Contains("猎人射杀6号玩家"));
    EXPECT_NE(shown("Seat6.outHunt"), nullptr);
    EXPECT_NE(shown("Operation.pass"), nullptr);
    playUntil(Phase::SPEECH);
    EXPECT_NE(shown("Operation.dead"), nullptr);
    finishGame();
}

TEST_F(RolesTest, TheShotThatEndsTheGameIsSeenBeforeTheResult) {
    // Seat 6 is the only wolf, so the hunter's shot at it ends the game.
    join({Hunter, Human, Human, Human, Human, Wolf}, 5);
    playUntil(Phase::ACTION);
    accomplicesSend(CGRoomActionWolfKill{seat(1).id, 1});

    playUntil(Phase::HUNTER_BE_KILL);
    // Stops at the first toast, because the point is the order: the shot must be on screen while
    // the result is not.
    me.playUntil([] { return !toasts().empty(); });
    EXPECT_THAT(toasts(), ElementsAre("猎人射杀6号玩家"));
    EXPECT_FALSE(shown("GameResult"));
    saveScreen("GameLastShot");

    finishGame();
    EXPECT_THAT(toasts(), IsEmpty());
}

TEST_F(RolesTest, TheGuardSavesTheVictimAndMayNotRepeatHimself) {
    join({Guard, Wolf, Witch, Human, Human, Human, Seer, Hunter, Wolf, Wolf, Wolf, Human}, 6);
    expectDealt("Guard");
    playUntil(Phase::ACTION);
    accomplicesSend(CGRoomActionWolfKill{seat(12).id, 1});
    playUntil(Phase::VOTING);
    EXPECT_EQ(seat(12).dead, DEAD_TYPE::ALIVE);
    // Seat 9 is voted out so that seat 11 is still there for the guard's second pick.
    accomplicesSend(CGRoomVoting{seat(9).id, 1});

    playUntil(Phase::ACTION);
    EXPECT_NE(shown("Vote.Seat12.selectGuard"), nullptr);
    playUntil(Phase::WITCH_USE_ANTIDOTE);
    // Seat 12 was guarded the night before and is barred now, so the pick falls to 11.
    EXPECT_THAT(me.picks().back(), FieldsAre("guardTitle", 11));
    finishGame();
}

TEST_F(RolesTest, TheIdiotSurvivesTheVoteAndLosesHisOwn) {
    join({Idiot, Wolf, Witch, Human, Human, Human, Human, Seer, Hunter, Wolf, Wolf, Human}, 7);
    expectDealt("Idiot");
    playUntil(Phase::ACTION);
    accomplicesSend(CGRoomActionWolfKill{seat(12).id, 1});
    playUntil(Phase::VOTING);
    // Seven votes are a majority even of twelve seats, so the table turns on me whatever the
    // others choose.
    accomplicesSend(CGRoomVoting{seat(1).id, 1});

    playUntil(Phase::ACTION);
    EXPECT_TRUE(PlayerData::getInstance().isMyAlive());
    EXPECT_EQ(shown("Seat1.outVoted"), nullptr);
    EXPECT_EQ(shown("Operation.dead"), nullptr);
    // The second victim is another seat, so the missing vote panel below cannot come from my own
    // death.
    accomplicesSend(CGRoomActionWolfKill{seat(4).id, 1});
    playUntil(Phase::VOTING);
    EXPECT_EQ(shown("Vote"), nullptr);
    finishGame();
}

TEST_F(RolesTest, AGrabbedRoleIsPaidForOnceAndDealt) {
    join({});
    playUntil(Phase::SELECT_CARD);
    const int diamonds = Master::getInstance().getRmb();
    const int fee = std::stoi(find<Label>("role1.coinNum").getString());
    // Taken once, so that the second tap lands on the same spot even if the first has already
    // changed the button. One fee must be gone after both.
    const Vec2 grab = centerOf(find("role1.grab"));
    tapAt(grab);
    tapAt(grab);
    step(0.1);
    EXPECT_NE(shown("role1.grabSuccess"), nullptr);
    EXPECT_EQ(find<Label>("GrabRole.rmb").getString(), std::to_string(diamonds - fee));

    const auto& cards = find("role1.roleCard").getChildren();
    // The visible child's name is "card" and the role. std::size counts the closing null, so 5 - 1
    // cuts four letters and "cardWolf" gives "Wolf". The name is copied before expectDealt() plays
    // on and the scene changes.
    expectDealt(
        (*std::ranges::find_if(cards, &DisplayObject::isVisible))->name.substr(std::size("card") - 1));
}

}  // namespace
}  // namespace moonharbor::test
