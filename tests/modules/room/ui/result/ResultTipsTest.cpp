/*
 * Checks the short notices about the night's dead and the seer's finding. Server messages fill
 * them, their pictures and texts are compared, and time is stepped on until they close. Ids that
 * belong to nobody at the table must not produce a head.
 */
#include "modules/room/ui/PhaseScreenTest.h"
#include "modules/room/ui/result/SeerResultUI.h"

namespace moonharbor::test {
namespace {

using ::testing::ElementsAre;

using ResultTipsTest = PhaseScreenTest;

TEST_F(ResultTipsTest, NightResultShowsTheSeatedDeadInSeatOrder) {
    startGame(kTenCards);
    phase(Phase::DAY_BEGIN, 2);
    phase(Phase::NIGHT_RESULT, 3);
    const auto announce = [this](const std::string& killed, const std::string& poisoned) {
        send(GCRoomNightResult{.id1 = killed, .id2 = poisoned});
        return visibleChildren(find("ResultTips.dead"));
    };

    EXPECT_THAT(announce("", ""), ElementsAre("silentNight", "titleDead"));
    EXPECT_EQ(timesPlayed("night_result_apple"), 1);
    EXPECT_EQ(timesPlayed("result_sound"), 0);
    saveScreen("NightResultSilent");

    // The dead are placed by seat and not by cause: seat 10 was killed and seat 3 poisoned, yet 3
    // stands on the left, and both count as killed in the text.
    EXPECT_THAT(announce(id(10), id(3)), ElementsAre("deadLeft", "deadRight", "titleDead"));
    EXPECT_EQ(text("deadLeft.tips"), "昨晚[3]号被杀了");
    EXPECT_TRUE(shown("deadRight.other10"));
    saveScreen("NightResultTwo");

    // Four ways to end up with one dead player: the same seat twice, one id empty on either side,
    // or one id that is not seated.
    for (const auto& [killed, poisoned] :
         {std::pair(id(5), id(5)), {"", id(5)}, {"stranger", id(5)}, {id(5), ""}}) {
        EXPECT_THAT(announce(killed, poisoned), ElementsAre("deadCenter", "titleDead"));
        EXPECT_EQ(text("deadCenter.tips"), "昨晚[5]号被杀了");
    }
    saveScreen("NightResultOne");

    // A victim without a seat gives no head, but it is not a silent night either.
    EXPECT_THAT(announce("stranger", ""), ElementsAre("titleDead"));
    // One for the pair, four for the single dead and one for the stranger; the silent night played
    // its own sound instead.
    EXPECT_EQ(timesPlayed("result_sound"), 6);
    step(3.1);
    EXPECT_FALSE(shown("ResultTips"));
}

TEST_F(ResultTipsTest, SeersVerdictLastsTwoSeconds) {
    startGame(kTenCards, 3);
    // The long night result phase must not set the time: the verdict is gone after 2.1 seconds,
    // not after 30.
    phase(Phase::NIGHT_RESULT, 30);
    phase(Phase::NIGHT_BEGIN, 2);
    send(GCRoomActionSeerRet{.ret = 0, .id = id(2), .card = CARD_TYPE::Wolf});
    EXPECT_TRUE(shown("ResultTips.seerWolfBg") && !shown("ResultTips.seerGood"));
    EXPECT_EQ(text("seerHead.tips"), "玩家[2]号");
    saveScreen("SeerResultWolf");

    send(GCRoomActionSeerRet{.ret = 0, .id = id(10), .card = CARD_TYPE::Hunter});
    EXPECT_TRUE(shown("ResultTips.seerGood") && !shown("ResultTips.seerWolf"));
    saveScreen("SeerResultGood");
    step(2.1);
    EXPECT_FALSE(shown("ResultTips"));

    const auto ofEmptySeat = make<SeerResultUI>();
    // Seat 12 does not exist at a table of ten, so the notice must not appear even when it is
    // handed to the room directly.
    ofEmptySeat->refreshWithData(CARD_TYPE::Wolf, 12);
    room().refreshPop(ofEmptySeat);
    EXPECT_FALSE(shown("ResultTips"));
}

}  // namespace

}  // namespace moonharbor::test
