#include <fmt/core.h>

#include "e2e/GameTest.h"
#include "e2e/GuestProcess.h"

namespace moonharbor::test {
namespace {

using enum CARD_TYPE;
using TwoClientsTest = GameTest;

TEST_F(TwoClientsTest, TwoProcessesPlayOneGameAsFellowWolves) {
    serve({.wait = 20, .deal = {Wolf, Wolf, Seer, Hunter, Human, Human}});
    logInAs();

    // The guest starts once I am in the queue, and so takes the second seat.
    std::optional<GuestProcess> guest;
    everyFrame = [&](double delay) {
        server().step(delay);
        if (!guest && shown("Match")) guest.emplace(server().httpPort());
        if (guest) guest->step(delay);
    };
    me.match();
    ASSERT_EQ(seat(2).name, "客人");
    EXPECT_TRUE(isShowing("客人"));

    me.playUntil([] { return shown("Vote.Seat6.other2"); });
    me.playUntil([] { return shown("Seat2.speakBg"); });
    finishGame();

    me.playUntil([&] { return guest->result().has_value(); });
    EXPECT_EQ(guest->result(), fmt::format("result room {} seat 2 {}\n", room().id(),
                                           shown("GameResult.win") ? "won" : "lost"));
    everyFrame = nullptr;
}

}  // namespace
}  // namespace moonharbor::test
