// The client keeps its room from the packets alone. Through whole games, and connections lost at random
// moments, that picture must equal what the dev server lets this player know.
#include <gmock/gmock.h>

#include "core/net/Network.h"
#include "devserver/game/Room.h"
#include "modules/master/Master.h"
#include "modules/match/Protocol.h"
#include "modules/room/GameData.h"
#include "modules/room/PlayerData.h"
#include "support/client/PlayTest.h"

namespace moonharbor::test {
namespace {

using enum CARD_TYPE;

class RoomMirrorTest : public PlayTest, public testing::WithParamInterface<devserver::Deck> {
protected:
    RoomMirrorTest() {
        serve({.wait = 0.5, .deal = GetParam()});
        logInAs("阿月", 2);
        me = Master::getInstance().getAccount();
        Network::sendMsg(CGMatchStart{RoomModel::RoomModel6});
        waitForScene("room");
    }

    const devserver::Room& room() {
        const devserver::Room* seated = server()->roomOf(me);
        require(seated != nullptr, "the player has lost their seat");
        return *seated;
    }

    /// A player who is away when the game ends is sent back to the lobby.
    bool mayEndAnyMoment() {
        const Phase phase = room().game().phase();
        return room().table().winner() || phase == Phase::HUNTER_BE_KILL || phase == Phase::HUNTER_BE_VOTE;
    }

    void expectAgreement() {
        // Frames without time let the packets in flight arrive while the game stands still.
        for (int i = 0; i < 3; ++i)
            stepFrame(0);
        SCOPED_TRACE(phaseKey(room().game().phase()));
        EXPECT_EQ(GameData::getInstance().getGameKey(), room().game().phase());

        PlayerData& roster = PlayerData::getInstance();
        const devserver::Table& table = room().table();
        EXPECT_EQ(roster.isRoomOwner(), table.owner()->id == me);
        for (const Player& truth : table.listFor(table.players().front())) {
            Player mirrored = roster.getPlayerById(truth.id);
            if (truth.id == me) mirrored.show = truth.show;  // the client marks its own card as shown
            EXPECT_EQ(wire::describe(GCRoomPlayerInfo{mirrored}), wire::describe(GCRoomPlayerInfo{truth}));
        }
    }

    void loseConnectionAndRejoin() {
        server()->cutOff(me);
        stepFrame(0);
        stepFrame(0);
        waitUntil([this] { return room().table().players().front().online; });
    }

    std::string me;
};

TEST_P(RoomMirrorTest, AgreesThroughAGameOnABadLineAndIntoTheRematch) {
    devserver::Dice dice(GetParam().size() + static_cast<int>(GetParam().front()));
    int drops = 0;
    while (!room().game().isOver() && !HasFailure()) {
        stepFrame(0.5);
        if (shown("pass")) tap("pass");
        if (dice.below(12) == 0 && !mayEndAnyMoment()) {
            loseConnectionAndRejoin();
            ++drops;
        }
        expectAgreement();
    }
    EXPECT_GT(drops, 5);
    EXPECT_TRUE(shown("GameResult"));

    waitUntil([] { return PlayerData::getInstance().isAllReady(); });
    Network::sendMsg(CGRoomGo{});
    waitUntil([this] { return room().game().phase() == Phase::SELECT_CARD; });
    expectAgreement();
}

INSTANTIATE_TEST_SUITE_P(Deals, RoomMirrorTest,
                         testing::Values(devserver::Deck{Seer, Wolf, Hunter, Human, Wolf, Human},
                                         devserver::Deck{Wolf, Idiot, Idiot, Hunter, Wolf, Witch, Human,
                                                         Human, Seer, Human},
                                         devserver::Deck{Witch, Wolf, Idiot, Hunter, Wolf, Guard, Human,
                                                         Human, Seer, Human, Wolf, Human}));

}  // namespace
}  // namespace moonharbor::test
