/*
 * Opens the card of another player's team, refills it, and sends flowers from it. The card is fed
 * a team record, and the flower button turns that record into a request that the test's peer
 * receives. Changing the record alone has no tested effect; refreshInfo() passes it on.
 */
#include "legacy/config/FlowerDefine.h"
#include "legacy/flower/Protocol.h"
#include "legacy/ui/HeroGridS.h"
#include "legacy/ui/TeamTipsUI.h"
#include "support/legacy/LegacyTest.h"

namespace moonharbor::test {
namespace {

using namespace legacy;
using namespace FlowerDefine;
using ::testing::ElementsAre;

class TeamTips : public LegacyTest {
protected:
    TeamTips() { showEmptyScene(); }

    TeamRecord team{.name = "追月亮的猫",
                    .lv = 42,
                    .rank = 18,
                    .win = 236,
                    .guild = "灯塔守望者",
                    .fightVal = 58420,
                    .flowerCount = 99,
                    .fightList = {{"Stella", 42, 5}, {"Fang", 40, 4}, {"Hazel", 38, 3}, {"Bram", 35, 2}},
                    .bodyId = 3};
};

TEST_F(TeamTips, TheCardShowsOnlyItsLatestTeam) {
    auto& card = open<TeamTipsUI>();
    card.refreshInfo(team);
    // The fixture does not set icon; after the call it equals bodyId.
    EXPECT_EQ(team.icon, 3);
    for (const auto* words : {"追月亮的猫", "lv.42", "18", "236", "灯塔守望者", "58420", "99"}) {
        EXPECT_TRUE(isShowing(words)) << words;
    }
    saveScreen("TeamTips");

    // Held so that alive() can still be asked after the card has dropped this grid.
    const auto earlier = share(find("HeroGridS2"));
    // A hero without a name gets no grid, but its place still counts: Reed is second and so
    // appears as HeroGridS2.
    card.refreshInfo({.fightList = {{""}, {"Reed", 7}}});
    EXPECT_FALSE(earlier->alive());
    EXPECT_FALSE(shown("HeroGridS1") || shown("HeroGridS4") || isShowing("99"));
    EXPECT_EQ(find<Label>("HeroGridS2.txtshuzi").getString(), "7");

    // A tap on the card's own text leaves it open; the later one at (60, 200) closes it.
    tap("txtghm");
    settle();
    EXPECT_TRUE(shown("TeamTips"));
    tap(Vec2{60, 200});
    settle();
    EXPECT_FALSE(shown("TeamTips"));
}

TEST_F(TeamTips, FlowersNameThePlayerAndNeedTheLevel) {
    auto& card = open<TeamTipsUI>(team);
    // One level short: the player sees a message and nothing goes out. Exactly at the limit the
    // request is sent.
    game.player.lv = FLOWER_LIMIT_LV - 1;
    tap("giveFlowerBtn");
    EXPECT_THAT(toasts(), ElementsAre("战队等级达到15级开启"));
    EXPECT_FALSE(peer.take<CGFlowerGiveOpen>());

    game.player.lv = FLOWER_LIMIT_LV;
    tap("giveFlowerBtn");
    // Without an index the target is the team's rank, 18, as text. Once an index is set it takes
    // precedence, as the second request shows.
    EXPECT_EQ(await<CGFlowerGiveOpen>().target, "18");

    team.index = "100007";
    card.refreshInfo(team, FLOWER_FROM_TYPE_ACC);
    tap("giveFlowerBtn");
    const auto request = await<CGFlowerGiveOpen>();
    EXPECT_EQ(request.target, "100007");
    EXPECT_EQ(request.fromType, FLOWER_FROM_TYPE_ACC);
}

}  // namespace
}  // namespace moonharbor::test
