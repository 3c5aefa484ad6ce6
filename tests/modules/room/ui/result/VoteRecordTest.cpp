/*
 * Drives the vote tally through scripted server messages and checks where its pieces land, what
 * its outcome line says and when the screen goes away. The fixture plays the phases up to the
 * voting result, sends the ballot and then the outcome, and the tests read positions back from the
 * control the screen has built. Rows are 110 apart in y, starting at 20, and voters stand 100
 * apart in x, starting at 310.
 */
#include "core/utils/Common.h"
#include "modules/room/ui/PhaseScreenTest.h"
#include "modules/room/ui/result/VoteRecordUI.h"

namespace moonharbor::test {
namespace {

class VoteRecordTest : public PhaseScreenTest {
protected:
    /// Each vote is the voter's seat and the seat voted for.
    void announce(const std::vector<std::pair<int, int>>& votes, const std::string& votedOut) {
        phase(Phase::NIGHT_BEGIN, 2, 2);
        phase(Phase::DAY_BEGIN, 2, 2);
        phase(Phase::VOTING_RESULT, 5, 2);
        GCRoomVotingRet ballot;
        for (const auto& [voter, voted] : votes) {
            ballot.list.push_back({id(voter), id(voted)});
        }
        send(ballot);
        send(GCRoomDayVotingResult{.id = votedOut});
    }

    // Looks the control up afresh on each call, so a test that announces twice reads the tally now
    // on screen and keeps no reference to an earlier one.
    static Control& tally() { return find("VoteRecord.tally"); }

    /// Nothing of the tally is cut at the edge of the panel's view.
    static void expectEveryPieceInView(const std::string& ballot) {
        const Rect view = boxOf(find<DisplayObject>("VoteRecord.infoScrollView"));
        for (const DisplayObjectPtr& piece : tally().getChildren()) {
            if (piece->isVisible()) {
                EXPECT_TRUE(holds(view, boxOf(*piece))) << ballot << ": " << piece->name << " is cut";
            }
        }
    }

    static void expectPlaces(const std::vector<std::pair<std::string, Vec2>>& places) {
        for (const auto& [piece, position] : places) {
            const Vec2 actual = tally().child<DisplayObject>(piece).getPosition();
            EXPECT_EQ(actual, position) << piece << " is at " << actual.x << ", " << actual.y;
        }
    }
};

// More votes mean a higher y: the two votes for seat 5 sit at 130 and the three for seat 3 at 240,
// with the abstainers at 20. Voters run by seat and not in ballot order, so of 5, 1, 2 seat 1
// comes first at x 310 and seat 5 last at 510.
TEST_F(VoteRecordTest, StacksAbstainersRowsOutcomeAndDay) {
    startGame(kSixCards);
    announce({{5, 3}, {1, 3}, {2, 3}, {4, 5}, {3, 5}}, id(3));
    expectPlaces({{"abandon", {110, 20}},
                  {"abandonArrow", {210, 37}},
                  {"voter6", {310, 20}},
                  {"voted5", {110, 130}},
                  {"voter3", {310, 130}},
                  {"voter4", {410, 130}},
                  {"voted3", {110, 240}},
                  {"voter1", {310, 240}},
                  {"voter5", {510, 240}},
                  {"votedOut", {110, 350}},
                  {"outcome", {210, 380}},
                  {"day", {0, 450}}});
    // One row of abstainers and two rows of votes give 20 + 3 * 110 = 350, which is also the y of
    // the player voted out.
    EXPECT_EQ(tally().child<DisplayObject>("grid").getContentSize(), (Size{814, 350}));
    EXPECT_EQ(tally().getContentSize(), (Size{1057, 518}));
    EXPECT_EQ(text("tally.outcome"), "投票出局");
    EXPECT_TRUE(isShowing("第2天"));
    EXPECT_EQ(timesPlayed("day_result_sound"), 1);
    saveScreen("VoteRecord");

    step(5.1);
    EXPECT_FALSE(shown("VoteRecord"));
}

// A line takes six voters, x 310 to 810, so the eight votes for seat 9 need two lines: seat 6 ends
// the one at y 460 and seat 8 is second on the one at 350. Of the two rows with one vote, seat 2
// gets the higher y. Seat 9 cast no vote itself, so it also stands among the abstainers.
TEST_F(VoteRecordTest, LongRowsWrapAndTiesRunInSeatOrder) {
    startGame(kTwelveCards);
    update({.id = id(4), .sheriff = SHERIFF_TYPE::ELECTED});
    update({.id = id(9), .card = CARD_TYPE::Idiot, .show = 1});
    announce({{1, 9}, {2, 9}, {3, 9}, {4, 9}, {5, 9}, {6, 9}, {7, 9}, {8, 9}, {10, 2}, {11, 7}}, id(9));
    expectPlaces({{"voter9", {310, 20}},
                  {"voted7", {110, 130}},
                  {"voted2", {110, 240}},
                  {"voter8", {410, 350}},
                  {"voted9", {110, 460}},
                  {"voter6", {810, 460}}});
    EXPECT_TRUE(shown("voter4.policeBg"));
    EXPECT_EQ(text("tally.outcome"), "玩家是白痴，亮牌且继续游戏。");
    expectEveryPieceInView("ten votes");
    saveScreen("VoteRecordTwelve");
}

TEST_F(VoteRecordTest, EveryRowOfTheLongestTwelveSeatBallotIsInView) {
    startGame(kTwelveCards);
    std::vector<std::pair<int, int>> votes;
    for (int voter = 1; voter <= 12; ++voter) {
        votes.emplace_back(voter, voter % 12 + 1);  // twelve rows of one vote each
    }
    announce(votes, id(2));
    expectEveryPieceInView("twelve rows");
    // Fitting twelve rows into the view may shrink the tally, but a number disc must keep at least
    // 40% of its width at the seat.
    const float disc = boxOf(tally().child<DisplayObject>("voted2.bgs.otherBg")).width;
    EXPECT_GE(disc, 0.4f * numberDiscOf(seat(2)).width) << "smaller than the seats' numbers can be read";
    saveScreen("VoteRecordTwelveRows");
}

// A vote with a stranger at either end is dropped: seat 1, who voted for 99, counts as an
// abstainer, and seat 2 gets no row from 98. The dead seat 6 is not listed at all, which leaves
// seats 1 to 5 at x 310 to 710. The outcome stays 30 above the end of the rows, here 130 + 30 =
// 160.
TEST_F(VoteRecordTest, VotesOfAndForUnseatedPlayersAreLeftOut) {
    startGame(kSixCards);
    update({.id = id(6), .dead = DEAD_TYPE::WolfKill});
    announce({{1, 99}, {98, 2}}, "stranger");
    expectPlaces(
        {{"abandon", {110, 20}}, {"voter1", {310, 20}}, {"voter5", {710, 20}}, {"outcome", {120, 160}}});
    EXPECT_FALSE(shown("tally.voted2") || shown("tally.voter6") || shown("tally.votedOut"));

    announce({}, "");
    EXPECT_EQ(text("tally.outcome"), "无人被公投出局");
    EXPECT_EQ(timesPlayed("day_result_sound"), 1);
    saveScreen("VoteRecordNobody");
}

TEST_F(VoteRecordTest, GivenListAndSampleNeedNoHistory) {
    startGame(kSixCards);
    VoteRecordUI& record = scene().addChild(make<VoteRecordUI>());
    record.refreshWithData(std::vector<VoteEntry>{{id(1), id(2)}});
    // One abstainer row and one row of votes make 20 + 2 * 110 = 240; without an outcome or a day
    // nothing is added to that.
    EXPECT_EQ(tally().getContentSize(), (Size{1057, 240}));
    EXPECT_FALSE(shown("tally.outcome") || shown("tally.day"));

    const ControlPtr sample = Common::createControl("sample", 1, 1);
    // Seat 12 appears although the game has six seats, so the sample does not depend on who is
    // playing.
    EXPECT_TRUE(record.test(*sample).getChild("voter12"));
    EXPECT_EQ(sample->getContentSize(), (Size{1057, 738}));
}

}  // namespace

}  // namespace moonharbor::test
