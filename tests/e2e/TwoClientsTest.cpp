/*
 * Plays one game between this client in seat 1 and a second client process in seat 2, both wolves.
 * The frame hook moves the server and then the guest by the same delay, which keeps them on the
 * test's clock. The guest's drawn name is checked first, and at the end its report is compared
 * with this side's room and result.
 */
#include <algorithm>

#include <fmt/core.h>

#include "e2e/GameTest.h"
#include "e2e/GuestProcess.h"

namespace moonharbor::test {
namespace {

using enum CARD_TYPE;
using TwoClientsTest = GameTest;

TEST_F(TwoClientsTest, TwoProcessesPlayOneGameAsFellowWolves) {
    constexpr const char* kGuest = "🐺😀狼";
    serve({.wait = 20, .deal = {Wolf, Wolf, Seer, Hunter, Human, Human}});
    logInAs();

    // The guest starts once I am in the queue, and so takes the second seat.
    std::optional<GuestProcess> guest;
    everyFrame = [&](double delay) {
        server().step(delay);
        if (!guest && shown("Match")) guest.emplace(server().httpPort(), kGuest);
        if (guest) guest->step(delay);
    };
    me.match();
    ASSERT_EQ(seat(2).name, kGuest);
    EXPECT_TRUE(isShowing(kGuest));
    const Vec2 name = centerOf(find<DisplayObject>("Seat2.txtName"));
    const Screenshot shot = capture();
    shot.save("TwoClientsEmojiName");
    int colored = 0;
    for (float y = name.y - 20; y < name.y + 20; y += 2) {
        for (float x = name.x - 80; x < name.x + 80; x += 2) {
            const Color c = shot.at({x, y});
            // Grey or white text has equal channels, a spread of 0, so only coloured points count.
            colored += std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 80 && c.g > 150;
        }
    }
    EXPECT_GT(colored, 20) << "the yellow face on the guest's seat";

    me.playUntil([] { return shown("Vote.Seat6.other2"); });
    me.playUntil([] { return shown("Seat2.speakBg"); });
    finishGame();

    me.playUntil([&] { return guest->result().has_value(); });
    EXPECT_EQ(guest->result(), fmt::format("result room {} seat 2 {}\n", room().id(),
                                           shown("GameResult.win") ? "won" : "lost"));
    // The hook refers to locals of this test and must go before they do.
    everyFrame = nullptr;
}

}  // namespace
}  // namespace moonharbor::test
