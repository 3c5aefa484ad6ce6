/*
 * Runs timers owned by a control or by the stage through frames of chosen length, and checks when
 * they fire, how they are replaced and when they end. The control stores one number per firing, so
 * the length of its record tells how often a timer fired and the values tell how many firings
 * remained. Timers have to be opened on the control first, which the fixture does.
 */
#include "core/utils/Widgets.h"
#include "engine/scene/Scheduler.h"
#include "support/ui/UiTest.h"

namespace moonharbor::test {
namespace {

using ::testing::ElementsAre;

struct Ticker : Control {
    Ticker() : Control(shareSkin({.name = "ticker"})) {}
    // The count is already lowered when the method runs: a timer added for 3 firings records 2, 1,
    // 0, and an endless one goes on from -2 downward.
    void tick(const TimerRecord& timer) { left.push_back(timer.maxTimes); }
    void tickAndRearm() {
        left.push_back(0);
        addTimer(&Ticker::tickAndRearm, 1, 1, this);
    }
    std::vector<int> left;
};

struct TimerTest : UiTest {
    // The ticker is opened by its member initializer, which runs before this body, so it can be
    // used here.
    TimerTest() { ticker.openTimer(); }
    Ticker& ticker = open<Ticker>();
};

TEST_F(TimerTest, ALateTimerFiresOnceAFrameUntilItHasCaughtUp) {
    ticker.addTimer(&Ticker::tick, 1, kForever, &ticker);
    std::vector<std::size_t> firings;
    // After 3.5 seconds three firings are due but one happens; the frames at 3.75 and 4 bring the
    // next two. By then a fourth is due, which comes at 4.25. The timer has now caught up and
    // waits until 5 for its fifth.
    for (const double delay : {3.5, .25, .25, .25, .25, .25, .25}) {
        stepFrame(delay);
        firings.push_back(ticker.left.size());
    }
    EXPECT_THAT(firings, ElementsAre(1, 2, 3, 4, 4, 4, 5));
    EXPECT_THAT(ticker.left, ElementsAre(-2, -3, -4, -5, -6));
}

TEST_F(TimerTest, BetweenFiringsFramesHaveNothingToDoUnlessTheyAreHeard) {
    constexpr double kNever = engine::Scheduler::kNever;
    EXPECT_EQ(ticker.secondsUntilFrameWork(), kNever);
    ticker.addTimer(&Ticker::tick, 1, 2, &ticker);
    stepFrame(0.25);
    EXPECT_DOUBLE_EQ(ticker.secondsUntilFrameWork(), 0.75);
    step(2);
    EXPECT_EQ(ticker.secondsUntilFrameWork(), kNever) << "both firings are over";

    const auto late = ticker.addTimer(&Ticker::tick, 1, kForever, &ticker);
    stepFrame(3.5);
    EXPECT_EQ(ticker.secondsUntilFrameWork(), 0) << "a late timer catches up frame by frame";
    ticker.delTimer(late);
    const auto listener = ticker.addEventListener(Event::Frame, [] {});
    EXPECT_EQ(ticker.secondsUntilFrameWork(), 0);
    ticker.removeEventListener(listener);
    EXPECT_EQ(ticker.secondsUntilFrameWork(), kNever);
}

TEST_F(TimerTest, AddingAMethodAgainReplacesItsTimer) {
    const auto replaced = ticker.addTimer(&Ticker::tick, 1, 9, &ticker);
    ticker.addTimer(&Ticker::tick, 2, 3, &ticker);
    // The old id must not reach the timer that took its place: the record 2, 1, 0 shows all three
    // firings of the second one.
    ticker.delTimer(replaced);
    step(10);
    EXPECT_THAT(ticker.left, ElementsAre(2, 1, 0));
}

TEST_F(TimerTest, ATimerAddedAgainInItsLastFiringIsLost) {
    // The method adds itself again from inside its last firing, and that new timer goes when the
    // firing ends, so five seconds leave one entry.
    ticker.addTimer(&Ticker::tickAndRearm, 1, 1, &ticker);
    step(5);
    EXPECT_EQ(ticker.left.size(), 1u);
}

TEST_F(TimerTest, RefusesAnImpossibleIntervalOrCount) {
    for (const auto& [interval, times] : {std::pair{0., 1}, {1., 0}, {1., -2}}) {
        EXPECT_THROW(ticker.addTimer([] {}, interval, times), ContractError);
    }
}

TEST_F(TimerTest, AFailingTimerIsReportedAndTheOthersRunInTheNextFrame) {
    ticker.addTimer([] { fail("broken"); }, 1, 1);
    ticker.addTimer(&Ticker::tick, 1, 1, &ticker);
    step(3);
    EXPECT_THAT(errors(), ElementsAre(::testing::HasSubstr("broken")));
    EXPECT_THAT(ticker.left, ElementsAre(0));
}

TEST_F(TimerTest, StageTimersOutliveASceneAndItsObjectsTimersDoNot) {
    int own = 0, global = 0;
    ticker.addTimer([&] { ++own; }, 1, kForever);
    stage().addTimer([&] { ++global; }, 1, kForever);
    // Both timers fire in this second. The scene change then ends the ticker's, while the stage's
    // fires twice more.
    step(1);
    stage().replaceScene(make<Scene>("next"));
    step(2);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(global, 3);
}

}  // namespace
}  // namespace moonharbor::test
