/*
 * Drives an event dispatcher directly, with no window or scene, and checks which listeners a
 * dispatch reaches. Listeners append what they hear to a vector or a string, so the expectations
 * can compare values and order after the last dispatch. The cases turn on who holds a place on a
 * channel and when that place is given up.
 */
#include <gmock/gmock.h>

#include "core/base/EventDispatcher.h"
#include "engine/base/Contract.h"

namespace moonharbor::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ThrowsMessage;

constexpr Channel<int> kCount{"count"};
constexpr Channel<int> kOther{"other"};

struct Listener : Tracked {
    void onCount(const int& value) { heard.push_back(value); }
    using Tracked::endLife;
    std::vector<int> heard;
};

TEST(EventDispatcher, AMethodStandsOncePerChannelWhateverItsObject) {
    EventDispatcher bus;
    Listener a, b;
    bus.addEventListener(kCount, &Listener::onCount, &a);
    EXPECT_THAT([&] { bus.addEventListener(kCount, &Listener::onCount, &b); },
                ThrowsMessage<ContractError>("function is exist"));
    bus.addEventListener(kOther, &Listener::onCount, &b);

    bus.removeEventListener(kCount, &Listener::onCount, &b);  // not b's, so it stays
    bus.dispatchEvent(kCount, 1);
    bus.dispatchEvent(kOther, 2);
    bus.removeEventListener(kCount, &Listener::onCount);
    bus.dispatchEvent(kCount, 3);

    EXPECT_THAT(a.heard, ElementsAre(1));
    EXPECT_THAT(b.heard, ElementsAre(2));
    EXPECT_FALSE(bus.hasEventListener(kCount, &Listener::onCount));
}

TEST(EventDispatcher, DispatchesInOrderAndHonoursRemovalsMadeMeanwhile) {
    EventDispatcher bus;
    std::string order;
    EventDispatcher::ListenerId first, second;
    // The lambda captures the ids by reference and reads them during the dispatch, when both have
    // been assigned. The first dispatch runs 'a', which removes itself and the waiting 'b', then
    // 'c'; the second runs 'c' alone, which makes "acc".
    first = bus.addEventListener(kCount, [&] {
        order += 'a';
        bus.removeEventListener(first);
        bus.removeEventListener(second);
    });
    second = bus.addEventListener(kCount, [&] { order += 'b'; });
    bus.addEventListener(kCount, [&] { order += 'c'; });

    bus.dispatchEvent(kCount, 0);
    bus.dispatchEvent(kCount, 0);
    EXPECT_EQ(order, "acc");
}

TEST(EventDispatcher, AListenerThatIsGoneIsSkippedAndGivesUpItsPlace) {
    EventDispatcher bus;
    {
        Listener destroyed;
        bus.addEventListener(kCount, &Listener::onCount, &destroyed);
    }
    bus.dispatchEvent(kCount, 1);

    Listener cleared;
    // This would throw, as in the first test, if the destroyed listener still held the method's
    // place on the channel.
    bus.addEventListener(kCount, &Listener::onCount, &cleared);
    bus.dispatchEvent(kCount, 2);
    cleared.endLife();
    bus.dispatchEvent(kCount, 3);
    EXPECT_THAT(cleared.heard, ElementsAre(2));
}

}  // namespace
}  // namespace moonharbor::test
