/*
 * Walks through the lobby: the daily tip, the player's look and balance, the cards that start
 * matching, their speech bubbles, the invitation page and the tabs. The fixture logs in a named
 * player, so the lobby opens at once, with the day's tip on top; tests that need the cards or tabs
 * close it first. Time is moved by setWallTime relative to evening_, and the peer shows whether a
 * tap really asked for a match.
 */
#include <set>

#include <gmock/gmock.h>

#include "config/FaceLooks.h"
#include "core/utils/Common.h"
#include "engine/io/KeyValueStore.h"
#include "modules/face/LookCodec.h"
#include "modules/master/ui/GameTapUI.h"
#include "modules/master/ui/MainUI.h"
#include "modules/match/Protocol.h"
#include "modules/recharge/Protocol.h"
#include "scene/MainScene.h"
#include "support/client/ClientTest.h"

namespace moonharbor::test {
namespace {

using testing::ElementsAre;

constexpr double kHour = 3600;

class MainUITest : public ClientTest {
protected:
    // The group numbers and the clipboard hook are set before logIn(), so that they are in place
    // when the lobby is built.
    MainUITest() {
        clientSetup.settings.tipGroup = "135792468";
        clientSetup.settings.playersGroup = "246813579";
        clientSetup.system.copyToClipboard = [this](const std::string& text) { copied_ = text; };
        logIn(
            {.identifier = 10001, .name = "爱笑的海豹", .sex = 2, .money = 1200, .rmb = 66, .inviteCnt = 3});
    }

    void closeTip() { tap("MainTip.close"); }
    void sendLook() { send(GCFaceGetInfo{toWire(defaultLook(FaceSex::Female))}); }

    const double evening_ = wallTime();  // 21:00
    std::string copied_;                 // by the host's clipboard
};

TEST_F(MainUITest, DailyTipCoversTheFirstLobbyOfEachDay) {
    saveScreen("MainTip");
    EXPECT_EQ(engine::KeyValueStore::getInstance().getString("firstLogin20240601"), "0");
    // The button of the tip draws attention by itself, changing between its normal and pressed
    // look from one second to the next.
    for (const State state : {State::Normal, State::Down, State::Normal}) {
        EXPECT_EQ(find<Button>("MainTip.go").getState(), state);
        step(1);
    }
    // The tip swallows taps meant for the card beneath it.
    tap("noviceModel");
    EXPECT_FALSE(peer.take<CGMatchStart>());
    tap("qq");
    EXPECT_EQ(copied_, "135792468");
    EXPECT_THAT(toasts(), ElementsAre("已复制"));

    stage().replaceScene(make<MainScene>());
    EXPECT_FALSE(shown("MainTip"));
    // Three hours after 21:00 is midnight, so the next lobby is the first of a new day and the tip
    // returns.
    setWallTime(evening_ + 3 * kHour);
    stage().replaceScene(make<MainScene>());
    tap("MainTip.go");
    EXPECT_EQ(scene().name, "face");
}

TEST_F(MainUITest, ShowsThePlayerButFollowsNoBalance) {
    closeTip();
    EXPECT_FALSE(shown("faceClip"));
    sendLook();
    EXPECT_TRUE(shown("faceClip"));
    EXPECT_FALSE(shown("Main.panel"));
    saveScreen("Lobby");

    // The new balance is stored but the label keeps the 66 of the login until showMoney() is
    // called; diCount then fills rmb and siCount fills money.
    send(GCRechargeGetMoneyInfo{.diCount = 7, .siCount = 8});
    EXPECT_EQ(find<Label>("coin.rmb").getString(), "66");
    find<GameTapUI>("GameTap").showMoney();
    EXPECT_EQ(find<Label>("coin.rmb").getString(), "7");
    EXPECT_EQ(find<Label>("coin.money").getString(), "8");

    tap("headIcon");
    EXPECT_EQ(scene().name, "face");
}

TEST_F(MainUITest, MatchingOpensFromEightToHalfPastTen) {
    closeTip();
    // Seconds from 21:00, so the rows stand for 19:59:59, 20:00:00, 22:30:59, 22:31:00 and
    // 23:00:00. The minute of 22:30 still belongs to the opening time.
    const std::pair<double, bool> times[]{{-kHour - 1, false},
                                          {-kHour, true},
                                          {1.5 * kHour + 59, true},
                                          {1.5 * kHour + 60, false},
                                          {2 * kHour, false}};
    for (const auto& [sinceNine, isOpen] : times) {
        // A new scene for each row: the second row expects no toast although the first one has
        // raised it.
        stage().replaceScene(make<MainScene>());
        setWallTime(evening_ + sinceNine);
        tap("noviceModel");
        EXPECT_EQ(peer.take<CGMatchStart>().has_value(), isOpen) << sinceNine;
        EXPECT_EQ(isShowing("每天20:00-22:30开放"), !isOpen) << sinceNine;
    }
}

TEST_F(MainUITest, OnlyATapOnAnOpenCardStartsMatching) {
    closeTip();
    tap("randomModel");
    tap("policModel");
    // A drag of 80 upwards scrolls the cards and must not count as a tap on the one where it
    // began.
    drag(find("happyModel"), {0, 80});
    step(1.1);
    EXPECT_FALSE(peer.take<CGMatchStart>());
    EXPECT_THAT(toasts(), ElementsAre());
    EXPECT_NEAR(find("model").getPositionY(), 79, 0.01);

    // A finger that slips by 30 each way, about 42 in all, still counts as a tap.
    drag(find("happyModel"), {30, 30});
    EXPECT_EQ(peer.take<CGMatchStart>().value().roomModel, RoomModel::RoomModel10);
    EXPECT_TRUE(shown("Match"));
}

TEST_F(MainUITest, TheTwoOpenCardsChatterForAsLongAsALineTakesToRead) {
    closeTip();
    sendLook();
    std::set<std::string> speakers;
    std::string line;
    double shownFor = 0;
    int linesTimed = 0;
    for (int tick = 0; tick < 1500; ++tick) {
        stepFrame(0.1);
        send(GCHEARTBEAT{});
        for (const std::string card : {"noviceModel", "happyModel", "randomModel", "policModel"}) {
            const auto* bubble = shown(card + ".speak");
            if (!bubble) continue;
            speakers.insert(card);
            EXPECT_GE(bubble->getBoundingBox().x, 0);
            EXPECT_LE(bubble->getBoundingBox().x + bubble->getContentSize().width, 1027);
        }
        // The second card's lines always end before its next roll.
        if (const auto* label = shown<Label>("happyModel.tipsLabel")) {
            line = label->getString();
            shownFor += 0.1 + kFrameDelay;
        } else if (shownFor > 0) {
            // A line stays for half a second per element that utf2tb returns, so one of 12
            // elements lasts 6 seconds. The label is already gone here, so line holds the text
            // last seen, and exchange() resets the sum for the next line.
            EXPECT_NEAR(std::exchange(shownFor, 0), Common::utf2tb(line).size() / 2., 0.25) << line;
            ++linesTimed;
        }
    }
    // The set sorts its names, so this order is alphabetical and says nothing about who spoke
    // first.
    EXPECT_THAT(speakers, ElementsAre("happyModel", "noviceModel"));
    // Makes sure that the timing check above has really run, at least six times.
    EXPECT_GT(linesTimed, 5);
}

TEST_F(MainUITest, InvitationPageCoversTheTabUntilBack) {
    closeTip();
    tap("myInvite");
    saveScreen("MyInvite");
    for (const auto* text : {"我的邀请(ID: 10001)", "3位", "0位", "* 官方玩家QQ群：246813579"}) {
        EXPECT_TRUE(isShowing(text)) << text;
    }
    EXPECT_FALSE(isShowing("邀请奖励金"));
    tap("happyModel");
    EXPECT_FALSE(peer.take<CGMatchStart>());

    // Taps to the lower right of the button's centre, which must still hit it.
    tap(centerOf(find("MyInvite.back")) + Vec2{90, -90});
    EXPECT_FALSE(shown("MyInvite"));
}

TEST_F(MainUITest, SwitchesToTheMineTabAndFallsBackToTheGameTab) {
    closeTip();
    sendLook();
    auto& frame = find<MainUI>("Main");
    frame.switchBottomBarUI("mine");
    saveScreen("MineTap");
    EXPECT_FALSE(shown("GameTap"));
    EXPECT_TRUE(shown("female") && !shown("male") && shown("faceClip") && isShowing("10001"));
    tap("jump.invite");
    EXPECT_TRUE(shown("MineTap.MyInvite"));

    // A tab that is not open yet shows a toast and brings back the game tab instead of leaving the
    // frame empty.
    frame.switchBottomBarUI("find");
    EXPECT_THAT(toasts(), ElementsAre("敬请期待"));
    EXPECT_EQ(frame.bottomBarUI().name, "GameTap");
}

}  // namespace
}  // namespace moonharbor::test
