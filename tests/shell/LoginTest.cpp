/*
 * Plays whole logins against two scripted partners: a web peer that serves the server descriptor
 * and a game peer that takes the client's packets and sends answers. Most tests shape the device
 * or the descriptor first and then start the client, since start-up is what reads them. A fresh
 * login goes from a button to CGLoginAuth, is answered by GCLoginAuth, continues with CGAskLogin
 * and ends with GCAskLogin. A stored login skips the first pair, and a start that follows another
 * within one test finds what the earlier one stored. The remaining tests cover the closed-server
 * notice, the agreement, the version step and the channel SDK.
 */
#include <fmt/core.h>

#include "core/ui/Label.h"
#include "core/ui/ScrollView.h"
#include "engine/audio/Audio.h"
#include "engine/io/PrivateFile.h"
#include "modules/master/LoginInfo.h"
#include "modules/master/Master.h"
#include "modules/master/ServerDescriptor.h"
#include "modules/master/ui/LoginTipUI.h"
#include "modules/master/ui/MasterLoginUI.h"
#include "modules/master/ui/ReadMeUI.h"
#include "modules/room/Protocol.h"
#include "native/TZWeixin.h"
#include "platform/Config.h"
#include "support/client/ClientTest.h"

namespace moonharbor::test {
namespace {

using engine::KeyValueStore;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using enum DevicePlatform;

// Each test runs on the client that ClientTest sets up. The two helpers look only at what is on
// the screen, so they give a useful answer only once the login scene is reached.
class LoginTest : public ClientTest {
protected:
    // The names come back in the order of the list below, not by their place on the screen, and
    // "login" is last. ElementsAre checks depend on that order.
    static std::vector<std::string> shownButtons() {
        std::vector<std::string> names;
        for (const char* name : {"weixin", "phone", "qq", "weibo", "showServer"}) {
            if (shown(name)) names.emplace_back(name);
        }
        // This button is found by a dotted path through its parent but is reported under its short
        // name.
        if (shown("oldLogin.login")) names.emplace_back("login");
        return names;
    }

    static MasterLoginUI& screen() { return find<MasterLoginUI>("MasterLogin"); }
};

TEST_F(LoginTest, AndroidLogsInThroughWeChatUnderTheAccountThatTheServerNames) {
    startToLogin();
    saveScreen("Login");
    EXPECT_THAT(shownButtons(), ElementsAre("weixin"));
    EXPECT_TRUE(isShowing("快速登录"));
    EXPECT_THAT(engine::Audio::getInstance().getMusicPath(), HasSubstr("loginScene/login_bgm.mp3"));

    tap("weixin");
    const auto auth = await<CGLoginAuth>();
    // Read before the clock moves on, as it must equal the time inside the signature and, later,
    // the timestamp of CGAskLogin.
    const std::int64_t signedAt = WallClock::getInstance().now();
    EXPECT_EQ(auth.sign, fmt::format("月汐港0{}", signedAt));
    EXPECT_EQ(auth.platform, "android");
    EXPECT_EQ(auth.loginType, 2);
    EXPECT_FALSE(auth.sdkInfo.empty());
    EXPECT_FALSE(auth.connectType || auth.token || auth.svrName || auth.account || auth.channelId);

    // Three seconds pass so that the timestamp check below can tell the time of signing from the
    // time of the server's answer.
    step(3);
    send(GCLoginAuth{.authKey = "key", .pAccount = "a b/月", .name = "小汐", .sex = 1, .connectType = 0});
    const auto ask = await<CGAskLogin>();
    // The account is sent form-encoded: the space becomes "+", the slash "%2F", and 月 its three
    // UTF-8 bytes E6 9C 88.
    EXPECT_EQ(ask.pAccount, "a+b%2F%E6%9C%88");
    EXPECT_EQ(ask.authKey, "key");
    EXPECT_EQ(ask.timestamp, signedAt);
    EXPECT_EQ(ask.deviceId, Device::getInstance().getDeviceId());

    // This second answer carries neither key nor name. It must not cause another CGAskLogin, nor
    // wipe the name kept from the first one.
    send(GCLoginAuth{.connectType = 0});
    EXPECT_FALSE(peer.take<CGAskLogin>()) << "a handshake is resumed once";
    EXPECT_EQ(Master::getInstance().player().tmpName, "小汐");

    acceptLogin();
    EXPECT_EQ(scene().getUI().name, "Main");
    EXPECT_EQ(Master::getInstance().getAccount(), kAccount);
}

TEST_F(LoginTest, WithoutWeChatAndroidHasNoButton) {
    start();
    // Set between start() and the login scene, so that WeChat is already missing when the screen
    // picks its buttons.
    TZ::TZWeixin::getInst().setInstalled(false);
    waitForScene("login");
    EXPECT_THAT(shownButtons(), IsEmpty());
}

TEST_F(LoginTest, IosOffersTheDeviceIdUntilTheServerIsOnline) {
    clientSetup.device = Ios;
    // The flag is given as a text here. With it set, only the WeChat button shows; the second
    // start below omits it and gets the button that logs in with the device id.
    describeServer(R"("isOnline": "1")");
    startToLogin();
    EXPECT_THAT(shownButtons(), ElementsAre("weixin"));

    describeServer();
    clientSetup.engine.frameSize = {720, 960};
    startToLogin();
    saveScreen("LoginIosWide");
    tap("oldLogin.login");
    const auto auth = await<CGLoginAuth>();
    EXPECT_EQ(auth.platform, "ios");
    // The device login has type 1, where the WeChat login of the first test has type 2.
    EXPECT_EQ(auth.loginType, 1);
    EXPECT_THAT(auth.sign, HasSubstr(Device::getInstance().getDeviceId()));
}

TEST_F(LoginTest, TheDesktopSendsTheTypedAccountOrElseTheDefaultOverOneConnection) {
    clientSetup.device = Windows;
    clientSetup.engine.frameSize = {443, 960};
    startToLogin();
    for (const char* dead : {"weixin", "phone", "qq", "weibo"}) {
        tap(dead);
    }
    // Gives a connection that a dead button might have begun the time to show up before the count
    // is checked.
    step(0.1);
    EXPECT_EQ(peer.connections(), 0);

    // Nothing has been typed yet, so the signature holds the default account.
    tapLogin();
    EXPECT_THAT(await<CGLoginAuth>().sign, HasSubstr("guest"));

    const Vec2 field = centerOf(find("oldLogin.account"));
    auto& director = engine::Director::getInstance();
    tap(field);
    type("luna");
    director.handleEditKey(engine::EditKey::Return);
    // A second tap brings the focus back with the earlier text kept, so typing "7" extends "luna"
    // to "luna7" instead of replacing it.
    tap(field);
    EXPECT_EQ(director.getFocus()->getText(), "luna");
    type("7");
    director.handleEditKey(engine::EditKey::Return);
    tap("showServer");
    saveScreen("LoginDesktop");
    tap("serverIP");
    EXPECT_FALSE(shown("serverList"));

    tapLogin();
    EXPECT_THAT(await<CGLoginAuth>().sign, HasSubstr("luna7"));
    // The second login goes over the socket that the first one opened.
    EXPECT_EQ(peer.connections(), 1);
}

TEST_F(LoginTest, AFailedLoginLeavesTheScreenUsable) {
    clientSetup.device = Windows;
    startToLogin();
    // The first failure is one of connecting: no packet is ever exchanged. The loop below then
    // covers refusals by a server that does answer.
    peer.refuse();
    tapLogin();
    EXPECT_THAT(toasts(), ElementsAre("登录失败"));
    step(3);

    peer.listen();
    // An answer without a result must count as a refusal just as result 1 does, not as a success.
    for (const std::optional<int> result : {std::optional(1), std::optional<int>()}) {
        tapLogin();
        await<CGLoginAuth>();
        send(GCAskLogin{.result = result});
        EXPECT_THAT(toasts(), ElementsAre("登录失败"));
        step(3);
    }
    EXPECT_TRUE(stage().isScene("login"));
    // The refused attempt is not counted, and both later logins share one socket.
    EXPECT_EQ(peer.connections(), 1);
}

TEST_F(LoginTest, TheNextStartLogsInByItselfAndNoSecretIsLoggedOrStored) {
    ::testing::internal::CaptureStdout();
    // The first start logs in by hand and the second by itself. Both run while the output is
    // captured, so the log covers the fresh and the stored login.
    const auto first = beginLogin();
    acceptLogin();
    const auto automatic = beginLogin();
    const std::string log = ::testing::internal::GetCapturedStdout();

    // With a stored login the client opens with CGAskLogin, so there is no CGLoginAuth and no
    // authKey to pass on.
    EXPECT_FALSE(peer.take<CGLoginAuth>());
    EXPECT_EQ(automatic.authKey, std::nullopt);
    EXPECT_EQ(automatic.pAccount, first.pAccount);
    EXPECT_EQ(automatic.deviceId, first.deviceId);

    // Shows that packets do get logged; without this, an empty log would pass the checks below.
    EXPECT_THAT(log, HasSubstr("CG_ASK_LOGIN"));
    for (const std::string& secret :
         {std::string(kToken), std::string(kAuthKey), first.pAccount, first.deviceId}) {
        EXPECT_THAT(log, Not(HasSubstr(secret)));
    }
    // The automatic login proves that the token was remembered, yet its plain text must not be in
    // the store's file.
    EXPECT_THAT(engine::readFile(tempDir().path() + "store.json").value(), Not(HasSubstr(kToken)));
}

TEST_F(LoginTest, OnlyAWholeStoredLoginForThisServerIsTried) {
    // Each stored text is paired with whether it leads to a login. Refused are texts that are no
    // JSON object, a token that is empty or not a text, a missing account and the name of another
    // server. A missing svrName is accepted, as the last case shows. The 100,000 open brackets
    // check that deep nesting does not bring the parser down.
    const std::pair<std::string, bool> cases[] = {
        {"", false},
        {R"("")", false},
        {"[]", false},
        {"{\xff garbage", false},
        {std::string(100'000, '['), false},
        {R"({"token": "", "pAccount": "p"})", false},
        {R"({"token": 7, "pAccount": "p"})", false},
        {R"({"token": "t"})", false},
        {R"({"token": "t", "pAccount": "p", "svrName": "another"})", false},
        {R"({"token": "t", "pAccount": "p"})", true},
    };
    for (const auto& [stored, tried] : cases) {
        start();
        // Written after start() and before the login scene, so that this run already finds it.
        KeyValueStore::getInstance().setString(DB_KEY_LOGIN_INFO, stored);
        waitForScene("login");
        // Cut to 80 bytes, so that a failure does not print the 100,000 brackets.
        EXPECT_EQ(peer.take<CGAskLogin>().has_value(), tried) << stored.substr(0, 80);
    }
}

TEST_F(LoginTest, AnOfferedGameIsRejoined) {
    beginLogin();
    // The offer arrives before the login is accepted, so the client has to hold it. Once logged in
    // it goes to the room instead of the lobby and asks to join with the offered id.
    send(GCRoomOnlineJoin{0, RoomDefine::RoomModel{1}, 77, "key"});
    acceptLogin();
    EXPECT_TRUE(stage().isScene("room"));
    EXPECT_EQ(await<CGRoomOnlineJoin>().id, 77);
}

TEST_F(LoginTest, AHandedOverServerIsTriedAndARefusalEndsOnTheLoginScreen) {
    start();
    // The descriptor never arrives whole, so the address that the client connects to can only be
    // the one handed over.
    web.pages.at(kDescriptorPath).delivery = WebPeer::Page::Delivery::StallHalfway;
    setLoginInfo({"token", "account"});
    TZ::TZWeixin::getInst().setHandOver({ScriptedPeer::kHost, std::to_string(peer.port())});
    // Runs start-up again, now with the stored login and the hand-over in place.
    Main::start();
    EXPECT_EQ(await<CGAskLogin>().pAccount, "account");

    send(GCAskLogin{.result = 1});
    EXPECT_TRUE(stage().isScene("login"));
    // A refusal also drops the stored login, so that the next start does not try it again.
    EXPECT_FALSE(getLoginInfo());
}

TEST_F(LoginTest, AClosedServerCoversTheScreenWithItsNotice) {
    // Leaves a stored login behind and accounts for the one connection counted at the end.
    logIn();
    describeServer(R"("isOpen": "0")");
    startToLogin();
    saveScreen("LoginTip");
    EXPECT_TRUE(isShowing("开放注册，敬请期待"));

    // The flag is a number here and a text above; both close the server. The "%s" must appear as
    // it is, which it would not if the message were used as a format.
    describeServer(R"("isOpen": 0, "openMsg": "维护到 100%s")");
    startToLogin();
    EXPECT_TRUE(isShowing("维护到 100%s"));
    tap("weixin");
    step(1);
    EXPECT_EQ(peer.connections(), 1) << "neither the stored login nor the button gets through";
}

TEST_F(LoginTest, TheNoticesButtonsWorkOnceShown) {
    std::string opened;
    clientSetup.system.openURL = [&](const std::string& url) { opened = url; };
    describeServer(R"("isOpen": 0)");
    startToLogin();
    for (const char* button : {"ok", "close"}) {
        // The buttons are made visible by hand. The checks after the loop cover both taps
        // together: one toast, the home page opened and the notice gone.
        find("commonPop").child(button).setVisible(true);
        tap(button);
    }
    EXPECT_THAT(toasts(), ::testing::ElementsAre("请继续关注"));
    EXPECT_EQ(opened, clientSetup.settings.homePage);
    EXPECT_FALSE(shown("LoginTip"));
}

TEST_F(LoginTest, TheAgreementScrollsAndCloses) {
    startToLogin();
    auto& viewer = scene().addChild(make<ReadMeUI>());
    viewer.setScale(2);
    saveScreen("ReadMe");

    const auto& text = *find<ScrollView>("readme").moveNode();
    // Noted before the drag. Dragging upwards moves the text up, so its y must have grown once the
    // scrolling has settled.
    const float top = text.getPositionY();
    drag(find("readme"), {0, 600});
    step(2);
    saveScreen("ReadMeEnd");
    EXPECT_GT(text.getPositionY(), top);

    tap("back");
    EXPECT_FALSE(shown("ReadMe"));
}

TEST_F(LoginTest, TheVersionStepWaitsOutMaintenanceAndThenLogsIn) {
    startToLogin();
    // The state has to be set before checkVersion(), which decides by it.
    screen().setSvr(ServerEntry{.state = ServerEntry::kStateMaintenance});
    screen().checkVersion();
    EXPECT_TRUE(isShowing("服务器维护中"));

    tap("confirm");
    // The usual descriptor does not get the player further: confirming leads to another question,
    // until the descriptor below names a server in its list.
    waitUntil([] { return isShowing("网络不太好哦,请重试"); });
    // Doubled braces come out as single ones, and the lone pair takes the port on which the peer
    // listens.
    describeServer(fmt::format(
        R"("newVersion": 0, "list": [{{"sid": 1, "name": "一区", "ip": "127.0.0.1", "port": {}}}])",
        peer.port()));
    tap("confirm");
    waitUntil([] { return Config::getInstance().SvrName == "一区"; });

    screen().checkVersion();
    EXPECT_TRUE(isShowing("当前已是最新版本"));
    // No button is tapped for this login: the version step begins it by itself.
    await<CGLoginAuth>();
    EXPECT_FALSE(shown("Loadingbar"));

    // With a second server in the list, preferredServer() has a real choice and must still return
    // the one used before.
    Config::getInstance().SvrList.push_back({.sid = 2});
    EXPECT_EQ(preferredServer().sid, 1) << "the choice is remembered";
}

TEST_F(LoginTest, TheChannelSdkSuppliesTheAccount) {
    startToLogin();
    screen().onSDKLogin();
    step(0.1);
    EXPECT_EQ(Config::getInstance().ChannelName, "standin");
    tap("weixin");
    // The signature must hold the account that the SDK left in this file; value() fails the test
    // if the file cannot be read.
    EXPECT_THAT(await<CGLoginAuth>().sign,
                HasSubstr(engine::readFile(tempDir().path() + "channel-id").value()));
}

}  // namespace
}  // namespace moonharbor::test
