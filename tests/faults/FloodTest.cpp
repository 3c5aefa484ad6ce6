// A server that sends phase changes faster than any client could show them.

#include <array>

#include "core/net/Network.h"
#include "modules/room/GameData.h"
#include "support/room/RoomTest.h"

namespace moonharbor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FloodTest : public RoomTest {
protected:
    // Without a ballot, whose board takes most of a phase change's time, so the sanitized run stays short.
    static constexpr std::array kPhases{Phase::NIGHT_BEGIN, Phase::ACTION, Phase::DAY_BEGIN, Phase::SPEECH};

    /// More than a frame handles; each phase change tells its place in the flood as its day.
    void flood(int count) {
        for (int last = sent_ + count; sent_ < last; ++sent_) {
            const Phase key = kPhases.at(static_cast<std::size_t>(sent_) % kPhases.size());
            peer.send(GCRoomGameState{std::string(phaseKey(key)), 10, sent_, static_cast<int>(key)});
        }
    }

    /// The unanswered counts that the heartbeats of those seconds carried.
    std::vector<int> heartbeatsIn(int seconds, int phasesASecond) {
        std::vector<int> counts;
        for (int second = 0; second < seconds; ++second) {
            flood(phasesASecond);
            stepFrame(1);  // a client that the flood has slowed to a frame a second
            for (const CGHEARTBEAT& beat : peer.takeAll<CGHEARTBEAT>())
                counts.push_back(beat.reason);
        }
        return counts;
    }

    int sent_ = 0;
};

TEST_F(FloodTest, TheHeartbeatKeepsTimeAndTheFloodIsHandledToItsLastPhaseAfterwards) {
    enterRoom(CARD_TYPE::Seer);
    peer.clear();
    EXPECT_THAT(heartbeatsIn(32, 260), ElementsAre(1, 2, 3, 4, 5, 5));
    EXPECT_THAT(peer.takeAll<CGLoginAuth>(), IsEmpty()) << "a server that floods is not silent";

    waitUntil([] { return !Network::isBehind(); });
    const auto last = GameData::getInstance().getGameProcess();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->arg2, sent_ - 1);

    // Once the client has caught up, a server that does not answer is silent again.
    step(5.3);
    EXPECT_THAT(peer.takeAll<CGHEARTBEAT>(), IsEmpty());
    EXPECT_TRUE(peer.take<CGLoginAuth>());
}

}  // namespace
}  // namespace moonharbor::test
