/*
 * Plays the whole client against a development server and checks that one login survives a cut
 * line, a client restart and a server restart on each device platform. Server data is kept in the
 * test's temporary folder, so a restarted server can find the account again.
 */
#include "core/net/Network.h"
#include "modules/master/Master.h"
#include "modules/master/MasterConnection.h"
#include "modules/recharge/Protocol.h"
#include "support/client/PlayTest.h"

namespace moonharbor::test {
namespace {

class DevServerLoginTest : public PlayTest, public ::testing::WithParamInterface<DevicePlatform> {
protected:
    DevServerLoginTest() {
        clientSetup.device = GetParam();
        serve({.dataDir = tempDir().path()});
    }

    /// The server tells only a logged-in player what they own.
    void expectLoggedIn() {
        // Leaves time to notice the cut and log in again.
        step(2);
        ASSERT_TRUE(stage().isScene("main"));
        // No balance is negative, so a value of zero or more can only have come from the server's
        // reply.
        Master::getInstance().setMoney(-1);
        Network::sendMsg(CGRechargeGetMoneyInfo{});
        step(0.2);
        EXPECT_GE(Master::getInstance().getMoney(), 0);
        EXPECT_FALSE(Main::isRestartDue());
    }
};

TEST_P(DevServerLoginTest, TheSessionOutlivesRestartsOfTheClientTheLineAndTheServer) {
    logInAs("阿潮", 1);
    const std::string account = Master::getInstance().getAccount();

    server()->cutOff(account);
    expectLoggedIn();

    // The new name has no effect because the stored session wins, so account and name stay as they
    // were.
    logInAs("another name");
    EXPECT_EQ(Master::getInstance().getAccount(), account);
    EXPECT_EQ(Master::getInstance().getName(), "阿潮");

    server()->cutOff(account);
    expectLoggedIn();

    // Cutting the line once more after this shows that the restarted server can also resume the
    // session.
    server().restart();
    expectLoggedIn();

    server()->cutOff(account);
    expectLoggedIn();
}

INSTANTIATE_TEST_SUITE_P(, DevServerLoginTest,
                         ::testing::Values(DevicePlatform::Android, DevicePlatform::Ios,
                                           DevicePlatform::Windows),
                         [](const auto& test) { return std::string(toName(test.param)); });

}  // namespace
}  // namespace moonharbor::test
