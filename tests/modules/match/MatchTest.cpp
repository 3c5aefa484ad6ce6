/*
 * Follows matching from both places where it happens. From the lobby, SingleMatchUI asks for a
 * match as soon as it is added, shows the server's GCMatchResult and gives way to the room on
 * GCMatchRoomEnter. After a game, the room screen itself stays and a RoomMatchUI banner covers the
 * wait until the next game begins. Tests of the second kind start with beginRematch() and then let
 * the new game begin, be missed or be cancelled.
 */
#include "config/MatchConfig.h"
#include "core/ui/Label.h"
#include "core/ui/Progress.h"
#include "core/voice/VoiceManager.h"
#include "modules/match/ui/SingleMatchUI.h"
#include "modules/room/ui/RoomMatchUI.h"
#include "modules/room/ui/display/DisplayAreaUI.h"
#include "support/room/RoomTest.h"

namespace moonharbor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

class MatchTest : public RoomTest {
protected:
    void openMatching() { scene().addChild(make<SingleMatchUI>(RoomModel::RoomModel6)); }
    static std::string music() { return engine::Audio::getInstance().getMusicPath(); }

    /// The players of seats 5 and 6 do not come along.
    void beginRematch() {
        // The order matters: a game has to be running before it can end, and the result that names
        // the four matched players comes after GCRoomGo.
        enterDay(CARD_TYPE::Human);
        endGame();
        send(GCRoomGo{});
        send(GCMatchResult{RoomModel::RoomModel6, 4, 5, {id(1), id(2), id(3), id(4)}});
    }

    // Gives null once the banner is gone, so it is looked up anew for each check instead of being
    // kept over a step.
    static RoomMatchUI* banner() { return room().displayAreaUI().getChildByType<RoomMatchUI>(); }
};

TEST_F(MatchTest, ShowsItsProgressAndThenEntersTheRoom) {
    openMatching();
    EXPECT_EQ(peer.take<CGMatchStart>().value().roomModel, RoomModel::RoomModel6);
    EXPECT_THAT(texts(), IsSupersetOf({"已匹配1/6 人", "预计时间: 00:05"}));
    EXPECT_THAT(music(), HasSubstr("MatchMusic"));

    send(GCMatchResult{RoomModel::RoomModel6, 4, 75, {}});
    step(7);
    saveScreen("Match");
    // One long frame after the first 7 seconds: 7 + 54.5 = 61.5, shown as 01:01. The share is 4 /
    // 6 = 66.67 percent.
    stepFrame(54.5);
    EXPECT_THAT(texts(), IsSupersetOf({"已匹配4/6 人", "预计时间: 01:15", "匹配中: 01:01"}));
    EXPECT_NEAR(find<Progress>("Match.match").getPercent(), 66.67, 0.01);

    send(GCMatchRoomEnter{9, RoomModel::RoomModel6});
    EXPECT_TRUE(stage().isScene("room"));
    EXPECT_EQ(VoiceManager::getInstance().lastRoomId(), 9);
}

TEST_F(MatchTest, TheScreenShowsTheModeThatTheServerMatches) {
    // Lists the banners in view, so the checks also fail when two modes are shown at once.
    const auto banners = [] {
        std::vector<std::string> shownBanners;
        for (const char* name : {"model1", "model2", "model3", "model4"}) {
            if (shown(std::string("Match.model.") + name)) shownBanners.emplace_back(name);
        }
        return shownBanners;
    };
    scene().addChild(make<SingleMatchUI>(RoomModel::RoomModel10));
    EXPECT_THAT(banners(), ElementsAre("model2"));

    send(GCMatchResult{RoomModel::RoomModel12, 5, 3, {}});
    EXPECT_THAT(banners(), ElementsAre("model3"));
    EXPECT_TRUE(isShowing("已匹配5/12 人"));
    EXPECT_NEAR(find<Progress>("Match.match").getPercent(), 41.67, 0.01);
    EXPECT_THAT(findRow(MatchConfig, RoomModel::RoomModel12)->tips,
                Contains(find<Label>("Match.tipsLabel").getString()));

    // With an unknown mode the count of players still changes to 11, while the total stays at the
    // 12 of the last known mode.
    send(GCMatchResult{static_cast<RoomModel>(99), 11, 3, {}});
    EXPECT_THAT(banners(), ElementsAre("model3")) << "a mode that no banner shows changes nothing";
    EXPECT_TRUE(isShowing("已匹配11/12 人"));
}

TEST_F(MatchTest, EitherSideCanCancel) {
    openMatching();
    tap("cancle");
    EXPECT_EQ(shown("Match"), nullptr);
    EXPECT_THAT(music(), HasSubstr("main_bgm_"));

    openMatching();
    send(GCMatchCancle{"someone"});
    EXPECT_EQ(shown("Match"), nullptr);
    // One CG_MATCH_CANCLE for two cancelled matches: when the server cancels, the client does not
    // send a cancel of its own.
    EXPECT_THAT(requests(),
                ElementsAre(PacketID::CG_MATCH_START, PacketID::CG_MATCH_CANCLE, PacketID::CG_MATCH_START));
}

TEST_F(MatchTest, ARematchKeepsTheRoomScreenAndItsBannerLeavesWithTheNextGame) {
    beginRematch();
    // Lets the test see that enterRoom() keeps this very screen and does not build a new one.
    const Weak<RoomUI> screen = &room();
    EXPECT_EQ(shown("Operation.match"), nullptr);
    EXPECT_THAT(marks(5), Contains("matchingBg"));
    EXPECT_THAT(marks(4), Not(Contains("matchingBg")));

    step(5);
    EXPECT_TRUE(isShowing("4秒"));
    EXPECT_THAT(pictures(banner()->child("single")), ElementsAre("single", "icon1", "icon2"));
    saveScreen("RoomRematch");

    enterRoom(CARD_TYPE::Wolf);
    EXPECT_TRUE(screen.lock());
    EXPECT_THAT(marks(5), Contains("faceClip"));
    // The banner outlasts the start of the next game for a moment: it is still there after 1.3
    // seconds and gone after 1.7.
    step(1.3);
    EXPECT_NE(banner(), nullptr);
    step(0.4);
    EXPECT_EQ(banner(), nullptr);
}

TEST_F(MatchTest, AQuickRematchDoesNotBringTheWaitingCaptionBack) {
    beginRematch();
    phase(Phase::GAME_BEGIN);
    // The game begins before the wait has lasted a second, and the waiting caption must not
    // reappear while the banner is leaving.
    step(1);
    EXPECT_FALSE(isShowing("秒"));
    EXPECT_THAT(pictures(*banner()), Not(Contains("single")));
    step(0.7);
    EXPECT_EQ(banner(), nullptr);
}

TEST_F(MatchTest, RejoiningARematchWhoseStartWasMissedLeavesNothingOfTheLastGame) {
    beginRematch();
    // The client learns of the new game by rejoining a room with another number, without having
    // seen it begin. Seat 5, which was waiting for a player, has to take over the dead zoe from
    // the list, and the banner has to go.
    send(GCRoomOnlineJoin{0, RoomModel::RoomModel6, kRoomId + 1, "key"});
    Player victim = player("zoe", 5);
    victim.dead = DEAD_TYPE::WolfKill;
    send(GCRoomPlayerListInfo{{player(id(1), 1), victim}, "speech"});
    phase(Phase::NIGHT_BEGIN);

    EXPECT_EQ(banner(), nullptr);
    EXPECT_EQ(seat(5).getPlayerId(), "zoe");
    EXPECT_THAT(marks(5), Contains("outKilled"));
    EXPECT_THAT(marks(1), Not(Contains("Owner")));
}

TEST_F(MatchTest, ACancelledRematchCanBeAskedForAgain) {
    // Cancelling turns the waiting seat 5 into an empty one and brings back the match button that
    // the rematch had hidden.
    beginRematch();
    send(GCMatchCancle{"someone"});
    EXPECT_EQ(banner(), nullptr);
    EXPECT_THAT(marks(5), Contains("emptyBg"));
    EXPECT_NE(shown("Operation.match"), nullptr);
}

}  // namespace
}  // namespace moonharbor::test
