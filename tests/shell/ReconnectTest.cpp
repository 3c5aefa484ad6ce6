/*
 * Breaks the connection of a logged-in client in several ways and watches which login it then
 * attempts. A silent server or a failed socket leads to a quick login, CGLoginAuth followed by
 * CGReLogin, while an orderly close by the server runs the whole login again. A kick ends in a
 * restart instead. Times are in simulated seconds, and the step lengths sit just beside the
 * client's own intervals, so changing those intervals means changing the steps too.
 */
#include "core/net/Network.h"
#include "modules/master/LoginInfo.h"
#include "modules/master/Master.h"
#include "modules/master/MasterConnection.h"
#include "modules/match/Protocol.h"
#include "modules/match/ui/SingleMatchUI.h"
#include "support/client/ClientTest.h"

namespace moonharbor::test {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;
using ::testing::Not;

/// Where a touch presses nothing.
constexpr Vec2 kCorner{1, 1};

class ReconnectTest : public ClientTest {
protected:
    static bool isConnected() { return Master::getInstance().connection().isConnected(); }

    // Returns the reason of each heartbeat sent in that time. The client counts its unanswered
    // heartbeats there, so 1, 2 means that two have gone without an answer.
    std::vector<int> heartbeatsIn(double seconds) {
        step(seconds);
        std::vector<int> counts;
        for (const auto& beat : peer.takeAll<CGHEARTBEAT>()) {
            counts.push_back(beat.reason);
        }
        return counts;
    }

    /// Whether the client comes back by itself after the connection has failed.
    bool survivesReset() {
        // Empties the peer's inbox first, or a CGLoginAuth from an earlier step could pass for the
        // reconnect.
        peer.clear();
        peer.reset();
        step(1.5);
        return peer.take<CGLoginAuth>().has_value();
    }
};

TEST_F(ReconnectTest, FiveUnansweredHeartbeatsLeadToAReLoginOverTheOpenSocket) {
    logIn();
    // One heartbeat goes out every five seconds, so 10.1 seconds hold two. The answer sets the
    // count back to 1, and the next 25 seconds hold five.
    EXPECT_THAT(heartbeatsIn(10.1), ElementsAre(1, 2));
    send(GCHEARTBEAT{});
    EXPECT_THAT(heartbeatsIn(25), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_FALSE(peer.take<CGLoginAuth>());

    // When the sixth heartbeat would be due, the client logs in again instead.
    EXPECT_THAT(heartbeatsIn(5.3), IsEmpty());
    const auto auth = peer.take<CGLoginAuth>().value();
    EXPECT_EQ(auth.connectType, 1);
    EXPECT_THAT(auth.sign, Not(EndsWith(kToken))) << "only a quick login signs with the token";
    EXPECT_EQ(peer.connections(), 1);
}

TEST_F(ReconnectTest, AFailedConnectionIsRestoredWithTheFirstLoginsKeyAndToken) {
    clientSetup.device = DevicePlatform::Windows;
    logIn();
    // The scene's address is compared at the end: the player must still be in the same lobby, not
    // in a rebuilt one.
    const Scene* lobby = &scene();
    scene().addChild(make<SingleMatchUI>(RoomDefine::RoomModel{1}));
    ASSERT_TRUE(shown("Match"));
    peer.reset();

    const auto auth = await<CGLoginAuth>();
    EXPECT_THAT(auth.sign, EndsWith(kToken));
    EXPECT_EQ(auth.token, kToken);
    EXPECT_EQ(auth.account, "guest");
    EXPECT_FALSE(shown("Match"));

    // The key and account in this answer must not replace those of the first login, which
    // CGReLogin has to carry.
    send(GCLoginAuth{.authKey = "ignored", .pAccount = "ignored", .connectType = 1});
    const auto reLogin = await<CGReLogin>();
    EXPECT_EQ(reLogin.authKey, kAuthKey);
    EXPECT_EQ(reLogin.account, "guest");
    send(GCReLogin{"new"});
    EXPECT_EQ(&scene(), lobby);
}

TEST_F(ReconnectTest, AfterThreeFruitlessRunsOnlyThePlayerBringsTheConnectionBack) {
    logIn();
    // Each run gets as far as CGLoginAuth but is never completed by GCReLogin, so it counts as
    // fruitless. After three of them the client stops trying.
    for (int run = 0; run < 3; ++run) {
        EXPECT_TRUE(survivesReset());
    }
    EXPECT_FALSE(survivesReset());
    step(40);
    EXPECT_FALSE(isConnected());

    tap(kCorner);
    await<CGLoginAuth>();
    // A completed login clears the count, so the next failure is again repaired without the
    // player.
    send(GCReLogin{});
    EXPECT_TRUE(survivesReset());
}

TEST_F(ReconnectTest, ARunMakesSixAttemptsAndADroppedPacketIsLost) {
    logIn();
    peer.refuse();
    peer.reset();
    // After 1.3 seconds of refusals all attempts are used up, so a peer that listens again is not
    // noticed.
    step(1.3);
    peer.listen();
    step(5);
    EXPECT_FALSE(isConnected());

    peer.refuse();
    // Sending on a dead connection starts a new run, but the packet itself is not kept for later.
    Network::sendMsg(CGMatchCancle{});
    // After 1.1 seconds the run still has an attempt left, and that one finds the peer listening.
    step(1.1);
    peer.listen();
    await<CGLoginAuth>(0.2);
    send(GCReLogin{});
    EXPECT_FALSE(peer.take<CGMatchCancle>());
}

TEST_F(ReconnectTest, AServerCloseRunsTheWholeLoginAgainWithoutChangingTheScene) {
    logIn();
    const Scene* lobby = &scene();
    const std::string storedToken = getLoginInfo()->token;
    peer.close();

    // No connectType marks a full login, where the silent server above got 1.
    EXPECT_EQ(await<CGLoginAuth>().connectType, std::nullopt);
    send(GCLoginAuth{.authKey = "second", .connectType = 0});
    EXPECT_EQ(await<CGAskLogin>().authKey, "second");
    send(GCAskLogin{.result = 0, .token = "another"});
    EXPECT_EQ(&scene(), lobby);
    // The token of this repeated login is not stored; the one from the first login stays.
    EXPECT_EQ(getLoginInfo()->token, storedToken);
}

TEST_F(ReconnectTest, ACloseBeforeTheFirstLoginDoesNotStrandThePlayer) {
    beginLogin();
    peer.close();
    await<CGLoginAuth>();
    send(GCLoginAuth{.connectType = 0});
    acceptLogin();
    EXPECT_TRUE(stage().isScene("main"));
}

TEST_F(ReconnectTest, TouchesOnTheLogoSpoilNeitherTheLoginNorLaterReconnects) {
    logIn();
    start();
    // Three touches are as many as the runs that a client may waste. If each began a run, the
    // reset at the end would no longer be repaired.
    for (int touch = 0; touch < 3; ++touch) {
        tapAt(kCorner);
    }
    await<CGAskLogin>();
    step(2);
    EXPECT_FALSE(peer.take<CGLoginAuth>());
    acceptLogin();
    EXPECT_TRUE(survivesReset());
}

TEST_F(ReconnectTest, AKickIsReadBeforeTheClientRestarts) {
    // The "%s" in the group must reach the player unchanged within the kick's text.
    clientSetup.settings.supportGroup = "42%s";
    const std::pair<int, const char*> kicks[] = {{0, "被服务器踢下线"},
                                                 {1, "你的账号在别处登录了！请重新登录。"},
                                                 {8, "此IP被禁止登陆，请加Q群42%s咨询。"},
                                                 {50, "被服务器踢下线"}};
    for (const auto& [reason, text] : kicks) {
        logIn();
        peer.send(GCKick{reason});
        send(GCHumanInfo{Info{.rmb = 5}});
        EXPECT_FALSE(peer.isConnected());
        EXPECT_EQ(Master::getInstance().getRmb(), 0) << "what follows the kick is dropped";

        // The tap and the two seconds must neither move the player nor cut the message short. The
        // restart follows within the next 0.3 seconds.
        tap("headIcon");
        step(2);
        EXPECT_THAT(toasts(), ElementsAre(text));
        EXPECT_TRUE(stage().isScene("main"));
        EXPECT_FALSE(Main::isRestartDue());

        waitForScene("logo", 0.3);
        EXPECT_TRUE(engine::KeyValueStore::getInstance().getBool("isRestart"));
        // Only reason 0 keeps the stored login. The unknown reason 50 shows the same text but
        // drops it.
        EXPECT_EQ(getLoginInfo().has_value(), reason == 0);
    }
}

}  // namespace
}  // namespace moonharbor::test
