// A server that floods the client, or hands it texts made to look like the log's own lines: the log stays
// small, holds only lines that the client wrote, and counts every line that it left out.

#include <ranges>

#include "faults/CapturedLog.h"
#include "modules/face/Protocol.h"
#include "support/room/RoomTest.h"

namespace moonharbor::test {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

class FloodedLogTest : public RoomTest {
protected:
    /// Has the client receive the message `count` times, evenly over `seconds`.
    template <wire::Message M>
    void flood(const M& message, int count, double seconds) {
        const auto frames = static_cast<int>(seconds / kFrameDelay);
        for (int frame = 0, sent = 0; frame < frames; ++frame) {
            for (const int due = count * (frame + 1) / frames; sent < due; ++sent)
                peer.send(message);
            stepFrame();
        }
        settle();
    }

    /// Lets the client read what is left, after which the log writes what it held back.
    void settle() { step(5); }
};

TEST_F(FloodedLogTest, OnlineNoticesFasterThanTheClientReadsThemLeaveAShortLogThatCountsThemAll) {
    enterRoom(CARD_TYPE::Human);
    // A few more a frame than the client reads, so that it reads at full speed the whole time.
    constexpr int kNotices = 300 * 600;
    const CapturedLog log;
    flood(GCRoomOnline{.id = id(3), .isOnline = 1}, kNotices, 10);
    EXPECT_LT(log.text().size(), 2u << 20);
    EXPECT_EQ(log.linesStoodFor("recv:\t10185\t", "recv: 10185"), std::size_t{kNotices});
}

TEST_F(FloodedLogTest, AnAvatarConfigOfForgedLinesIsLoggedAsOneShortLineWithoutControls) {
    // A megabyte, and so short of the largest frame.
    const std::string piece =
        "\nrecv:\t10156\tGC_ROOM_VOTING_RET\t{{p1, me}}\x1B[2J\x1B]0;pwned\x07\u202E\u2066\0\r"s;
    std::string forged;
    while (forged.size() + piece.size() < 1'000'000)
        forged += piece;
    const CapturedLog captured;
    flood(GCFaceGetConfig{forged}, 1, 0.1);

    const std::string log = captured.text();
    EXPECT_THAT(log, HasSubstr("avatar config: \\nrecv:\t10156\tGC_ROOM_VOTING_RET\t{{p1, me}}\\x1b[2J"));
    EXPECT_LT(log.size(), 16u << 10);
    for (const auto line : std::views::split(log, '\n'))
        EXPECT_FALSE(std::string_view(line.begin(), line.end()).starts_with("recv:\t10156"));
    EXPECT_TRUE(captured.isPlain());
}

TEST_F(FloodedLogTest, ThreeHundredNightsOfLongBallotsLeaveAFewMegabytesOfLog) {
    enterDay(CARD_TYPE::Human);
    GCRoomVotingRet ballot;
    for (int voter = 0; voter < 2900; ++voter)
        ballot.list.push_back({fmt::format("{:x<170}", voter), fmt::format("{:y<170}", voter)});
    const CapturedLog log;
    for (int night = 2; night < 302; ++night) {
        phase(Phase::NIGHT_BEGIN, 1, night);
        phase(Phase::VOTING, 1, night);
        send(ballot);
    }
    settle();
    EXPECT_LT(log.text().size(), 4u << 20);
    EXPECT_EQ(log.linesStoodFor("recv:\t10156\t", "recv: 10156"), 300u);
}

}  // namespace
}  // namespace moonharbor::test
