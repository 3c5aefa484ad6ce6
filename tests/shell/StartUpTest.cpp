/*
 * Follows the client from its first frame to the login scene: it asks the web peer for the server
 * descriptor, reads the answer into Config and then goes on, offers a retry or stops with a
 * message. Tests prepare the variant and the descriptor before start(), and count requests in
 * web.requests to see what was asked. Later tests cover error reports, the return of the music and
 * the leak scene.
 */
#include <cmath>

#include <fmt/core.h>

#include "audio/SoundManager.h"
#include "core/utils/Text.h"
#include "modules/master/Master.h"
#include "modules/master/ServerDescriptor.h"
#include "native/Util.h"
#include "platform/Config.h"
#include "scene/LeakScene.h"
#include "support/client/ClientTest.h"

namespace moonharbor::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;
using Delivery = WebPeer::Page::Delivery;

constexpr const char* kRetryText = "网络不太好哦,请检查后重试";

/// The same JSON object, padded to `size` bytes with a member that nothing reads.
std::string withSize(const std::string& answer, std::size_t size) {
    // The opening brace of `answer` is dropped and replaced by the one in `start`, hence the +1.
    // For 20 bytes padded to 100 there are 101 - 20 - 9 - 3 = 69 spaces, and 9 + 69 + 3 + 19 =
    // 100. `answer` must be an object with at least one member, and `size` at least 11 bytes more
    // than its length, or the unsigned count wraps around.
    const std::string start = R"({"pad": ")";
    const std::string end = R"(", )";
    return start + std::string(size + 1 - answer.size() - start.size() - end.size(), ' ') + end +
           answer.substr(1);
}

class StartUpTest : public ClientTest {
protected:
    void waitForText(const char* text) {
        waitUntil([text] { return isShowing(text); });
    }

    void throwInAFrame(const std::string& what) {
        // The error is raised from the scheduler, inside a frame, so that the client's own
        // handling meets it and not the test. The text is copied because the callback runs later.
        engine::Scheduler::getInstance().scheduleOnce([what] { fail(what); });
        step(0.2);
        EXPECT_THAT(errors(), ElementsAre(what));
    }
};

TEST_F(StartUpTest, TheDescriptorChoosesTheServer) {
    describeServer(
        R"("clientType": "2", "version": 9, "newVersion": 4, "resourceURL": "http://r", "coreVersion": "1.0")");
    start();
    saveScreen("Logo");
    // A remembered server, put in place before the descriptor is read: its id is the one that
    // Config ends up with.
    engine::KeyValueStore::getInstance().setString("HISTORY_SVR", R"({"sid": 99})");
    // Read just before the wait, because the request leaves in the first frame and carries this
    // time as `t`.
    const auto asked = WallClock::getInstance().now();
    waitForScene("login");

    EXPECT_THAT(web.requests,
                ElementsAre(fmt::format("{}?deviceType=0&clientType=2&clientVersion=2.0.0&resVersion=2&t={}",
                                        kDescriptorPath, asked)));
    const Config& config = Config::getInstance();
    EXPECT_EQ(config.SId, 99);
    EXPECT_EQ(config.ServerPort, peer.port());
    EXPECT_EQ(config.SvrIsOpen, 1);
    EXPECT_EQ(config.SvrIsOnline, 0);
    EXPECT_EQ(config.ClientType, 2);
    EXPECT_EQ(config.NewVersion, 4);
    EXPECT_EQ(config.ResourceURL, "http://r");
}

TEST_F(StartUpTest, TheRequestGoesOutInTheFirstFrameAndItsAnswerIsReadInTheSecond) {
    start();
    stepFrame();
    EXPECT_THAT(web.requests, SizeIs(1));
    EXPECT_TRUE(stage().isScene("logo"));
    stepFrame();
    EXPECT_TRUE(stage().isScene("login"));
}

TEST_F(StartUpTest, AStaticListIsAskedWithAQueryOfItsOwn) {
    clientSetup.variant = "iosluo";
    // This variant asks another path, so the usual descriptor is served there too.
    web.pages["/s0.json"] = web.pages.at(kDescriptorPath);
    startToLogin();
    EXPECT_THAT(web.requests, ElementsAre(StartsWith("/s0.json?t=")));
}

TEST_F(StartUpTest, TheDesktopVariantAsksNobody) {
    clientSetup.variant = "win";
    start();
    // No frame has run yet: without a request there is nothing to wait for.
    EXPECT_TRUE(stage().isScene("login"));
    step(0.2);
    EXPECT_THAT(web.requests, IsEmpty());
    // Unset is not the same as 0, so the notice of a closed server does not appear.
    EXPECT_EQ(Config::getInstance().SvrIsOpen, std::nullopt);
    EXPECT_FALSE(shown("LoginTip"));
}

TEST_F(StartUpTest, EveryFailedRequestOffersARetry) {
    const WebPeer::Page good = web.pages.at(kDescriptorPath);
    // The last one is as long as an answer may be, and is read.
    const WebPeer::Page answers[]{{good.body, 200, Delivery::CutHalfway},
                                  {""},
                                  {"[]"},
                                  {"<html>"},
                                  {withSize(good.body, kDescriptorBytes + 1)},
                                  {withSize(good.body, kDescriptorBytes)}};
    for (const auto device : {DevicePlatform::Android, DevicePlatform::Ios}) {
        clientSetup.device = device;
        // Each answer is put in place before the request that it answers can go out.
        web.pages[kDescriptorPath] = {good.body, 500};
        start();
        // Each round waits for the question caused by the previous answer, swaps in the next
        // answer and confirms. The 500 set above causes the first question, and the answer of
        // exactly kDescriptorBytes lets the last round through.
        for (const WebPeer::Page& next : answers) {
            waitForText(kRetryText);
            web.pages[kDescriptorPath] = next;
            tap("confirm");
            // The old question must be gone at once, or the next round would take it for a new
            // one.
            EXPECT_FALSE(isShowing(kRetryText));
        }
        waitForScene("login");
    }
}

TEST_F(StartUpTest, ASilentServiceTimesOutAfterSevenSeconds) {
    web.pages.at(kDescriptorPath).delivery = Delivery::StallHalfway;
    start();
    // Stops just short of the seven seconds; the next step passes them.
    step(6.9);
    EXPECT_FALSE(isShowing(kRetryText));
    step(0.2);
    EXPECT_TRUE(isShowing(kRetryText));
    saveScreen("LogoRetry");
}

TEST_F(StartUpTest, RefusalsAndWarningsStopStartUpButAMessageOnlyDelaysIt) {
    clientSetup.variant = "c360";
    for (const auto& [members, text] :
         {std::pair{R"("isForce": 0, "msg": "hello")", "当前版本不可用，请重新下载最新版本"},
          std::pair{R"("isForce": 0, "clientDesc": "too old")", "too old"},
          std::pair{R"("warnMsg": "港口暂时关闭")", "港口暂时关闭"}}) {
        describeServer(members);
        start();
        waitForText(text);
        // Without this button the player cannot go on.
        EXPECT_FALSE(shown("confirm"));
    }
    saveScreen("LogoStopped");

    // With both members present the message wins: confirming it leads to the login, and the
    // warning does not stop start-up.
    describeServer(R"("msg": "hello", "warnMsg": "stop")");
    start();
    waitForText("hello");
    tap("confirm");
    EXPECT_TRUE(stage().isScene("login"));
}

TEST_F(StartUpTest, AnAnswerToAnEarlierRunNeverArrives) {
    describeServer(R"("warnMsg": "stale")");
    start();
    // Stops once the request is out but its answer has not been read. The next start must discard
    // that answer, which the extra second below gives time to turn up.
    waitUntil([&] { return !web.requests.empty(); });
    ASSERT_FALSE(isShowing("stale"));

    describeServer();
    startToLogin();
    step(1);
    EXPECT_FALSE(isShowing("stale"));
}

TEST_F(StartUpTest, AnErrorIsReportedWithItsSignatureAndShownInADebugBuild) {
    clientSetup.variant = "loadtest";
    clientSetup.settings.reportKey = "0badcafe";
    clientSetup.callStack = [] { return "stack"; };
    web.pages["/server.json"] = web.pages.at(kDescriptorPath);
    startToLogin();
    // Forgets the descriptor request, so that only the report is left to compare.
    web.requests.clear();

    // The test clock begins at 21:00 local time, so nine hours less is the 12:00:00 expected in
    // the report. Rounding down to a whole second keeps the frames run by throwInAFrame() from
    // reaching the next one.
    const double noon = wallTime() - 9 * 3600;
    setWallTime(std::floor(noon));
    throwInAFrame("100%s {} wrong");
    EXPECT_TRUE(isShowing("ERROR: 100%s {} wrong"));

    const auto time = static_cast<std::int64_t>(noon);
    // "{{}}" yields the plain "{}" of the error text, which has to come through unformatted, as
    // does "%s".
    const std::string content =
        fmt::format("[{}][loadtest][12:00:00]C++ ERROR: 100%s {{}} wrong\nstack", Device::getFullVersion());
    EXPECT_THAT(web.requests,
                ElementsAre(fmt::format("/report.php?c={}&t={}&s={}", Common::urlEncode(content), time,
                                        TZ::Util::MD5(fmt::format("{}0badcafe", time)))));
}

TEST_F(StartUpTest, TheDefaultVariantOnlyLogsAnError) {
    startToLogin();
    throwInAFrame("wrong");
    EXPECT_FALSE(isShowing("wrong"));
    // The single request is the one for the descriptor, so no report was sent.
    EXPECT_THAT(web.requests, SizeIs(1));
}

TEST_F(StartUpTest, MusicComesBackTwoSecondsAfterTheWindowDoes) {
    startToLogin();
    const auto& sound = SoundManager::getInstance();
    Main::enterBackground();
    step(30);
    Main::enterForeground();
    // Checked at 1.9 and 2.1 seconds, on either side of the two-second delay.
    step(1.9);
    EXPECT_FALSE(sound.isMusicPlaying());
    step(0.2);
    EXPECT_TRUE(sound.isMusicPlaying());
}

TEST_F(StartUpTest, TheLeakSceneReportsOnTheLeftAndLeavesOnTheRight) {
    startToLogin();
    stage().replaceScene(make<LeakScene>());
    ::testing::internal::CaptureStdout();
    // x = 500 is the last point that counts as left; one unit further leaves the scene.
    tap(Vec2{500, 900});
    EXPECT_THAT(::testing::internal::GetCapturedStdout(), HasSubstr("printLeaks"));
    tap(Vec2{501, 900});
    EXPECT_TRUE(stage().isScene("login"));
}

}  // namespace
}  // namespace moonharbor::test
