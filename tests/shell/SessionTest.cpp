/*
 * Sends server packets to a logged-in client and checks what becomes of them in the Master
 * singleton, on the screen, in the sound settings and in calls to the phone. logIn() comes first
 * in most tests, since it brings the account and the lobby that the handlers work on. Where native
 * calls are checked, the recorder is created only after the login has begun, so that earlier calls
 * do not mix in.
 */
#include "audio/SoundManager.h"
#include "modules/master/EventHandler.h"
#include "modules/master/Master.h"
#include "modules/public/Protocol.h"
#include "modules/push/PushLogic.h"
#include "native/Util.h"
#include "platform/Config.h"
#include "shell/NativeCalls.h"
#include "support/client/ClientTest.h"

namespace moonharbor::test {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;

using SessionTest = ClientTest;

Master& master() {
    return Master::getInstance();
}

TEST_F(SessionTest, PlayerInfoChangesOnlyWhatItHoldsAndSetsTheServerClock) {
    logIn({.name = "阿月", .money = 30, .rmb = 5});
    EXPECT_EQ(Master::getServerTime(), WallClock::getInstance().now());

    int refreshes = 0;
    master().addEventListener(Event::MasterRefresh, [&] { ++refreshes; });
    // The rmb of 0 is present and so replaces 5, and the clock is set to 1000. The next packet's
    // time of 0 is ignored and the last one is empty, yet each of the three announces a refresh.
    // Four seconds later the server time is 1004.
    send(GCHumanInfo{Info{.rmb = 0, .timeServer = 1000}});
    send(GCHumanInfo{Info{.timeServer = 0}});
    send(GCHumanInfo{});
    step(4);
    EXPECT_EQ(refreshes, 3);
    EXPECT_EQ(master().getMoney(), 30);
    EXPECT_EQ(master().getRmb(), 0);
    EXPECT_EQ(Master::getServerTime(), 1004);
}

TEST_F(SessionTest, NamingIsRefusedWithItsReasonOrOpensTheLobby) {
    logIn({.name = ""});
    send(GCInitInfo{.result = 3});
    send(GCInitInfo{.result = 4});
    EXPECT_THAT(toasts(), ElementsAre("邀请码不存在哟^^", "起名失败"));

    send(GCInitInfo{.result = 0, .name = "阿潮", .sex = 1});
    const Control* lobby = &scene().getUI();
    EXPECT_EQ(lobby->name, "Main");
    EXPECT_EQ(master().getName(), "阿潮");
    EXPECT_EQ(master().getSex(), MasterDefine::SEX_MALE);

    // A repeated success must not build the lobby again, so the address of its interface stays the
    // same.
    send(GCInitInfo{.result = 0, .name = "阿潮", .sex = 1});
    EXPECT_EQ(&scene().getUI(), lobby);
}

TEST_F(SessionTest, ServerTextsReachThePlayer) {
    logIn();
    // 100 and 101 have texts of their own, and 7 falls back to the general one. 102 is shown too,
    // but not as a toast. The text sent along is not used.
    for (const int code : {100, 101, 7, 102}) {
        send(GCReturnCode{code, "never shown"});
    }
    EXPECT_THAT(toasts(), ElementsAre("银币不足", "金币不足", "操作失败"));
    EXPECT_TRUE(isShowing("战队1级开放本系统"));

    // Code 0 means success, and its text is not shown; another code shows the server's text.
    send(GCGiftCode{0, "fine"});
    EXPECT_FALSE(isShowing("fine"));
    send(GCGiftCode{2, "礼包码无效"});
    EXPECT_TRUE(isShowing("礼包码无效"));

    // Server errors appear only with Debug on, and then letter for letter, format signs included.
    send(GCError{"%s%n"});
    EXPECT_FALSE(isShowing("%s%n"));
    Config::getInstance().Debug = true;
    send(GCError{"%s%n"});
    EXPECT_TRUE(isShowing("%s%n"));
}

TEST_F(SessionTest, OnlyAGrantedBodyChangeIsPassedOn) {
    logIn();
    std::vector<int> bodies;
    master().addEventListener(Master::BodyChanged, [&](int bodyId) { bodies.push_back(bodyId); });
    // The first argument is the result, the second the body: a result of 1 must neither reach the
    // listener nor show a toast.
    MasterEventHandler::onGCChangeBody(1, 4);
    MasterEventHandler::onGCChangeBody(0, 7);
    EXPECT_THAT(bodies, ElementsAre(7));
    EXPECT_THAT(toasts(), ElementsAre("成功更换头像"));
}

TEST_F(SessionTest, StoredValuesBelongToTheAccountAndOutlastARestart) {
    logIn();
    master().setDBStrVal("chat", "draft", "你好");
    master().setDBIntVal("chat", "count", 3);
    logIn();
    // The key is the MD5 of account, module and name joined by underscores, so another account
    // finds nothing under the same names and gets the defaults.
    EXPECT_EQ(engine::KeyValueStore::getInstance().getString(TZ::Util::MD5("me_chat_draft")), "你好");
    EXPECT_EQ(master().getDBIntVal("chat", "count"), 3);

    master().setAccount("other");
    EXPECT_EQ(master().getDBStrVal("chat", "draft"), "");
    EXPECT_EQ(master().getDBIntVal("chat", "count"), 0);
}

TEST_F(SessionTest, SettingsSwitchTheSoundAndReplaceTheDailyAlarms) {
    clientSetup.device = DevicePlatform::Ios;
    logIn();
    NativeCalls calls;
    const auto cancel = "Push.cancelAllLocalNotifications()";

    // Old alarms are cancelled before new ones are set, or repeated settings would pile them up.
    // An entry without a value is accepted.
    send(GCSettings{.music = 0, .effect = 1, .pushSettings = {{1, 1}, {2, {}}, {3, 1}, {4, 1}}});
    EXPECT_THAT(calls.take(),
                ElementsAre(cancel, EndsWith("=12:00:00)"), EndsWith("=18:00:00)"), EndsWith("=21:25:00)")));
    EXPECT_FALSE(SoundManager::getInstance().isMusicEnabled());
    EXPECT_TRUE(SoundManager::getInstance().isSoundEnabled());

    // Only setting 1 is named and switched off. Two alarms are still set, so a setting that is
    // left out does not count as off.
    send(GCSettings{.music = 1, .effect = 0, .pushSettings = {{1, 0}}});
    EXPECT_THAT(calls.take(), ElementsAre(cancel, HasSubstr("timeId=2"), HasSubstr("timeId=3")));
    EXPECT_TRUE(SoundManager::getInstance().isMusicEnabled());
    EXPECT_FALSE(SoundManager::getInstance().isSoundEnabled());
}

TEST_F(SessionTest, RemotePushStartsWithTheLoginOnceSetUp) {
    beginLogin();
    NativeCalls calls;
    // Has to come before the login is accepted, as that is what starts the push service and hands
    // it the account.
    PushLogic::init(master());
    acceptLogin();
    EXPECT_THAT(calls.take(), ElementsAre(EndsWith("init(100000000 0 false)"), EndsWith("startPush()"),
                                          EndsWith("setAccount(me)")));
}

}  // namespace
}  // namespace moonharbor::test
