/*
 * Checks that the legacy services work together: a request picks up the hero's token, and a queue
 * stores and returns the same record.
 */
#include "legacy/net/FyMsg.h"
#include "support/engine/TempDir.h"
#include "support/legacy/LegacyTest.h"

namespace moonharbor::test {
namespace {

using namespace legacy;

constexpr int kBuy = 7;

struct LegacyServicesTest : ClientTest {
    // Runs before the members are destroyed, so the client stops while game still exists.
    ~LegacyServicesTest() override { stop(); }

    Legacy game{{{"shop", {{"buy", kBuy}}}}};
};

TEST_F(LegacyServicesTest, TheApiSendsTheHeroesTokenAndTheQueuesUseTheStore) {
    logIn();
    game.hero.setToken("abc");
    FyMsg::instance().setHost(web.hostAndPort());
    Record msg;
    bool answered = false;
    FyMsg::instance().get(kBuy, msg, {[&](const auto&) { answered = true; }});
    waitUntil([&] { return answered; });
    // The request writes the token into the caller's own record, which the queue then carries.
    EXPECT_EQ(msg.at("token"), Value("abc"));

    const TempDir dir;
    ASSERT_TRUE(game.db.open("game.db", dir.path() + "/"));
    EXPECT_TRUE(game.queues.getQueue("calls").push(msg));
    EXPECT_EQ(game.queues.getQueue("calls").pop().value().value, Value(msg));
}

}  // namespace
}  // namespace moonharbor::test
