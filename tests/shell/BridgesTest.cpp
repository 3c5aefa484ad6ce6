/*
 * Follows calls between the client and the platform it runs on, in both directions. Reports from
 * the platform's SDK go in as JSON text and must end the program or reach the login listeners;
 * calls the client makes are recorded as text and compared with the form each platform expects.
 * The device is chosen before the client starts, since it decides which form is used.
 */
#include "core/utils/Push.h"
#include "core/utils/StatisSDK.h"
#include "core/utils/UserSDK.h"
#include "shell/NativeCalls.h"
#include "support/client/ClientTest.h"

namespace moonharbor::test {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using enum DevicePlatform;

class BridgesTest : public ClientTest {
protected:
    static bool hasEnded() { return engine::Director::getInstance().hasEnded(); }

    // Steps a frame after the report, so that its effects are in place when the test looks.
    void sdkReports(const std::string& action) {
        TZ::NativeBridge::getInstance().userSdk().report(action);
        stepFrame();
    }
};

// The first round answers no and must leave the program running for a second press; only yes ends
// it. On Android each round calls exitSDK and the end adds releaseResource, so 2 + 1 = 3 calls,
// while Windows has no SDK to tell.
TEST_F(BridgesTest, TheBackKeyAsksBeforeItEndsTheProgram) {
    for (const auto device : {Android, Windows}) {
        clientSetup.device = device;
        logIn();
        NativeCalls calls;
        for (const char* answer : {"no", "yes"}) {
            EXPECT_FALSE(hasEnded());
            pressKey(engine::Key::Escape);
            waitUntil([] { return isShowing("确定退出游戏?"); });
            tap(std::string("TopTips.") + answer);
        }
        EXPECT_TRUE(hasEnded());
        EXPECT_EQ(calls.take().size(), device == Android ? 3 : 0) << "exitSDK twice, then releaseResource";
    }
}

// 5, "5" and "kExit" stand for the same action. Other codes, JSON that is not an object and text
// that is not JSON must be passed over without ending the program. Each case starts a new client
// because an earlier one may have ended it.
TEST_F(BridgesTest, AnActionCodeIsANumberATextOrAName) {
    const std::pair<const char*, bool> actions[] = {{R"({"code": 5})", true},
                                                    {R"({"code": "5"})", true},
                                                    {R"({"code": "kExit"})", true},
                                                    {R"({"code": 3})", false},
                                                    {R"({"code": 8})", false},
                                                    {R"({"code": "x"})", false},
                                                    {"[5]", false},
                                                    {"garbage", false}};
    for (const auto& [action, ends] : actions) {
        start();
        sdkReports(action);
        EXPECT_EQ(hasEnded(), ends) << action;
    }
}

TEST_F(BridgesTest, AChannelLoginCarriesItsAccountAndKeepsItOutOfTheLog) {
    start();
    std::vector<std::string> results;
    UserSDK::getInstance().addEventListener(UserSDK::Event_Login, [&](const SdkResult& result) {
        results.push_back(std::string(result.ret) + ":" + result.data.pAccount);
    });

    ::testing::internal::CaptureStdout();
    // The message is JSON packed as a string inside JSON, hence the doubled escaping.
    sdkReports(R"({"code": 0, "msg": "{\"channelUserId\": \"user-7\"}"})");
    sdkReports(R"({"code": 1})");
    // Reported as a success, but its message cannot be parsed, so listeners get a failure: 1 and
    // no account.
    sdkReports(R"({"code": 0, "msg": "{"})");
    // The log may name the event but not the account that came with it.
    EXPECT_THAT(::testing::internal::GetCapturedStdout(),
                AllOf(HasSubstr("kLoginSuccess"), Not(HasSubstr("user-7"))));
    EXPECT_THAT(results, ElementsAre("0:user-7", "1:", "1:"));
}

TEST_F(BridgesTest, AndroidReportsTheRoleAndCharges) {
    logIn({.name = "阿月", .rmb = 8});
    NativeCalls calls;
    UserSDK::getInstance().createRole();
    UserSDK::charge("钻石", 600, 2, {"me", "p6"});
    EXPECT_THAT(
        calls.take(),
        ElementsAre(
            AllOf(HasSubstr(R"("_id":"createRole","balance":8)"), HasSubstr(R"("roleId":"wx 月")")),
            EndsWith(R"(TZPay.charge(钻石 600 2 {"item1":"p6","num1":2,"serverCode":"99","uid":"me"} )"
                     "http://127.0.0.1:8080/pay.php)")));
    EXPECT_EQ(UserSDK::getInstance().getChannel(), "standin");
}

// Android gets bare values in order, iOS gets named ones, with tags numbered from 1. Setting a
// silent time has no iOS call, so the same six requests give six, five and no calls.
TEST_F(BridgesTest, EachPlatformGetsItsOwnFormOfACall) {
    const std::pair<DevicePlatform, std::vector<std::string>> platforms[] = {
        {Android,
         {"com/tirvok/util/Push.delTags(a,b)", "com/tirvok/util/Push.delAccount()",
          "com/tirvok/util/Push.setAlarmTimer(3 title text 23 60)",
          "com/tirvok/util/Push.setSilentTime(1 2 3 4)", "com.tirvok.lib.sdk.TZStatis.bonus(5 gift)",
          "com.tirvok.lib.sdk.TZStatis.buy(hat 1 2.5)"}},
        {Ios,
         {"Push.deleteTags(1=a 2=b)", "Push.setAccount(account=)",
          "Push.setAlarmNotification(timeId=3 text=text timeStr=00:00:00)",
          "TZStatis.reward(coin=5 reason=gift)", "TZStatis.buy(item=hat number=1 price=2.5)"}},
        {Windows, {}},
    };
    for (const auto& [device, expected] : platforms) {
        clientSetup.device = device;
        start();
        EXPECT_EQ(UserSDK::isInitOK(), device != Windows);

        NativeCalls calls;
        Push::delTags(std::vector<std::string>{"a", "b"});
        Push::delAccount();
        // Minute 60 is passed on to Android as it is, while iOS gets a finished time in which
        // 23:60 has carried over to 00:00:00.
        Push::setAlarmTimer(3, "title", "text", 23, 60);
        Push::setSilentTime(1, 2, 3, 4);
        StatisSDK::reward(5, "gift");
        StatisSDK::buy("hat", 1, 2.5);
        EXPECT_THAT(calls.take(), ElementsAreArray(expected));
    }
}

}  // namespace
}  // namespace moonharbor::test
