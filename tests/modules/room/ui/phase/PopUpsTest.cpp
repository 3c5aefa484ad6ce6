/*
 * Checks three pop-ups of the room: the witch's rescue, the view of one's dealt card and the sale
 * of roles. In all of them a phase sets the time and a later message brings the content, so the
 * tests send the phase first. Taps are judged by the requests that reach the peer, and the
 * server's replies by what the pop-up then shows or closes.
 */
#include "core/ui/Button.h"
#include "modules/recharge/Protocol.h"
#include "modules/room/ui/PhaseScreenTest.h"

namespace moonharbor::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Field;

using WitchSaveTest = PhaseScreenTest;

TEST_F(WitchSaveTest, EveryTapAnswersUntilTheServerReplies) {
    startGame(kTenCards, 4);
    phase(Phase::WITCH_USE_ANTIDOTE, 8);
    send(GCRoomActionWitchAntidote{.id = id(2), .antidote = 1});
    send(GCRoomActionWitchAntidote{.id = id(7), .antidote = 1});  // replaces a pop-up of its own class
    EXPECT_TRUE(isShowing("今晚TA死了，你要救吗"));
    EXPECT_TRUE(shown("witch.other7"));
    // The clock stays blank until a second has passed; after 1.1 of the 8 seconds it reads 7.
    EXPECT_EQ(text("clock.tips"), "");
    step(1.1);
    EXPECT_EQ(text("clock.tips"), "7");
    saveScreen("WitchSave");

    // Neither tap closes the pop-up or locks the other button, so both answers go out, op 1 for
    // saving and op 0 for declining. It is the server's reply that closes it.
    tap("PoliceWitchSave.btnOk");
    tap("PoliceWitchSave.btnCancel");
    using Answer = CGRoomActionWitchAntidote;
    EXPECT_THAT(peer.takeAll<Answer>(), ElementsAre(Field(&Answer::op, 1), Field(&Answer::op, 0)));
    send(GCRoomActionWitchAntidoteRet{.ret = 1});
    EXPECT_FALSE(shown("PoliceWitchSave"));
}

TEST_F(WitchSaveTest, OnlyInformsWithoutAVictimOrAnAntidote) {
    startGame(kTenCards, 4);
    phase(Phase::WITCH_USE_ANTIDOTE, 3);
    // The longer poison phase arrives before the message, yet the pop-up must keep to the antidote
    // phase's 3 seconds: it is gone after steps of 1.1 and 2, not after 30.
    phase(Phase::WITCH_USE_POISON, 30);
    // An empty id means that nobody died, so there is nothing to decide and no button, even though
    // the antidote is still there.
    send(GCRoomActionWitchAntidote{.id = "", .antidote = 1});
    EXPECT_TRUE(isShowing("惊不惊喜？意不意外！"));
    EXPECT_FALSE(shown("PoliceWitchSave.btnOk") || shown("PoliceWitchSave.witch"));
    saveScreen("WitchPeace");

    send(GCRoomActionWitchAntidote{.id = id(10), .antidote = 0});
    EXPECT_TRUE(isShowing("今晚TA死了，解药已用完"));
    EXPECT_FALSE(shown("PoliceWitchSave.btnOk") || shown("PoliceWitchSave.btnCancel"));
    step(1.1);
    saveScreen("WitchNoAntidote");
    step(2);
    EXPECT_FALSE(shown("PoliceWitchSave"));
}

using CheckRoleTest = PhaseScreenTest;

TEST_F(CheckRoleTest, ShowsTheDealtCardAloneForItsPhase) {
    startGame(kTenCards);
    phase(Phase::SHOW_CARD, 5, 0);
    // The names stand in the order of the card values, because the counter is raised before use:
    // Villager is sent as 1, Wolf as 2 and Idiot as 7. Reordering the list would break the
    // pairing.
    for (int card = 0;
         const std::string role : {"Villager", "Wolf", "Seer", "Witch", "Hunter", "Guard", "Idiot"}) {
        send(GCRoomCard{.card = CARD_TYPE{++card}});
        EXPECT_THAT(visibleChildren(find("CheckRole")), ElementsAre("maskbg", "role" + role));
        saveScreen("CheckRole" + role);
    }
    EXPECT_EQ(timesPlayed("card_flip"), 7);

    // A value beyond the known roles leaves just the backdrop, with no role picture left over from
    // the card before.
    send(GCRoomCard{.card = CARD_TYPE{8}});
    EXPECT_THAT(visibleChildren(find("CheckRole")), ElementsAre("maskbg"));
    step(5.1);
    EXPECT_FALSE(shown("CheckRole"));
}

class GrabRoleTest : public PhaseScreenTest {
protected:
    // The balance arrives before the phase that opens the pop-up, so each test starts with 15
    // diamonds already known.
    GrabRoleTest() {
        startGame(kTenCards);
        setDiamonds(15);
        phase(Phase::SELECT_CARD, 20, 0);
    }

    void setDiamonds(int diamonds) { send(GCRechargeGetMoneyInfo{diamonds, 2400}); }

    // Offers the first count entries, given as card, number for sale and price; count must not
    // exceed four. At the starting balance of 15 the Seer is just affordable and the Witch, at 20,
    // is not.
    void offer(std::size_t count) {
        const std::vector<SelectCardData> all{{Seer, 1, 15}, {Wolf, 3, 10}, {Witch, 1, 20}, {Human, 4, 5}};
        send(GCRoomSelectCardList{.list = {all.begin(), all.begin() + static_cast<int>(count)}});
    }

    // Taps the three slots in order and returns the cards that were really asked for, so a closed
    // or unaffordable slot shows as a gap in the list.
    std::vector<CARD_TYPE> tapAll() {
        for (const char* slot : {"role1", "role2", "role3"}) {
            tap(find("GrabRole.view").child(slot).child("grab"));
        }
        std::vector<CARD_TYPE> asked;
        for (const auto& request : peer.takeAll<CGRoomSelectCard>()) {
            asked.push_back(request.card);
        }
        return asked;
    }
};

TEST_F(GrabRoleTest, CentresOneTwoOrThreeOffers) {
    const auto centre = [](const char* slot) { return centerOf(find(slot)).x; };
    offer(0);
    EXPECT_FALSE(shown("role1"));
    offer(1);
    EXPECT_FLOAT_EQ(centre("role1"), 540);
    EXPECT_FALSE(shown("role2"));
    offer(2);
    // The pair lies evenly about 540: 216.5 to the left and as much to the right.
    EXPECT_FLOAT_EQ(centre("role1"), 323.5f);
    EXPECT_FLOAT_EQ(centre("role2"), 756.5f);
    saveScreen("GrabRoleTwo");
    // There are three slots for four offers; the Witch, third in the list, must be in the last
    // slot.
    offer(4);
    EXPECT_FLOAT_EQ(centre("role2"), 540);
    EXPECT_TRUE(shown("role3.cardWitch"));
    saveScreen("GrabRole");
}

TEST_F(GrabRoleTest, AsksOnlyForWhatTheBalanceCovers) {
    offer(3);
    // Asking does not spend anything yet: Seer at 15 and Wolf at 10 both go out on a balance of
    // 15, and the Witch alone causes the toast.
    EXPECT_THAT(tapAll(), ElementsAre(Seer, Wolf));
    EXPECT_THAT(toasts(), ElementsAre("钻石不足~(≧▽≦)/~啦啦啦"));

    setDiamonds(14);
    EXPECT_EQ(text("coin.rmb"), "14");
    EXPECT_THAT(tapAll(), ElementsAre(Wolf));
}

TEST_F(GrabRoleTest, AnswersAndCountsCloseTheButtons) {
    setDiamonds(100);
    offer(3);
    offer(3);
    // Two of three wolves are taken, so that slot stays open and reads 2/3. The one Seer is gone,
    // which closes his slot, and the Guard is not on offer, so his count must not touch any slot.
    send(GCRoomSelectCardRet{.card = Wolf, .cnt = 2});
    send(GCRoomSelectCardRet{.card = Seer, .cnt = 1});
    send(GCRoomSelectCardRet{.card = Guard, .cnt = 1});
    EXPECT_EQ(text("role2.roleMessage"), "2/3");
    EXPECT_TRUE(shown("role1.grabtips"));
    EXPECT_THAT(tapAll(), ElementsAre(Wolf, Witch));

    send(GCRoomSelectCard{.ret = 0, .card = Wolf});
    EXPECT_THAT(toasts(), Contains("抢夺成功O(∩_∩)O"));
    EXPECT_TRUE(shown("role2.grabSuccess"));
    // Winning one role closes all three slots, including the Witch's, which nobody had taken.
    EXPECT_THAT(tapAll(), ElementsAre());
    EXPECT_EQ(find<Button>("role3.grab").getState(), State::Down);
    saveScreen("GrabRoleWon");

    // A new list opens the slots again and forgets the old counts: the Seer can be asked for once
    // more. The refusal then closes just the Witch's slot.
    offer(3);
    send(GCRoomSelectCard{.ret = 1, .card = Witch});
    EXPECT_THAT(toasts(), Contains("已经被抢完"));
    EXPECT_THAT(tapAll(), ElementsAre(Seer, Wolf));
}

}  // namespace

}  // namespace moonharbor::test
