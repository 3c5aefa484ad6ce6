// Room and match messages filled at random, in any order and any scene.

#include "scene/FaceScene.h"
#include "scene/LoginScene.h"
#include "scene/MainScene.h"
#include "scene/RechargeScene.h"
#include "support/client/Scrambler.h"
#include "support/room/RoomTest.h"

namespace moonharbor::test {
namespace {

class BadInputTest : public RoomTest {
protected:
    BadInputTest() {
        scrambler_.add(RoomProtocol{});
        scrambler_.add(MatchProtocol{});
        scrambler_.add(wire::Module<GCRoomGameState>{}, 8);
        // Ids of real players are mixed with an empty and an unknown one, so that some messages
        // get past the lookup and change real records.
        scrambler_.plausibleTexts = {id(1), id(1), id(2), id(3), id(4), id(6), id(12), "", "stranger"};
    }

    // Errors are checked after each packet, so a failure names the one that caused it. An ASSERT
    // only leaves this helper, which is why the callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void sendNonsense() {
        const wire::Packet packet = scrambler_.next();
        peer.send(packet);
        stepFrame(0.2);
        ASSERT_THAT(errors(), testing::IsEmpty()) << wire::describe(packet);
    }

    // Catches damage that raises no error: whatever the nonsense left behind, a new game must
    // still take a vote and reach its end.
    void expectAGameCanBeFinished() {
        enterRoom(CARD_TYPE::Human);
        phase(Phase::VOTING);
        peer.clear();
        tap("Vote.Seat2");
        EXPECT_EQ(peer.take<CGRoomVoting>().value().id, id(2));
        endGame();
        EXPECT_NE(shown("Operation.match"), nullptr);
    }

private:
    Scrambler scrambler_{1};
};

TEST_F(BadInputTest, InTheRoom) {
    for (const CARD_TYPE card : RoomDefine::kAllCards) {
        for (int count = 0; count < 150; ++count) {
            // A random message can take the client out of the room, so the room is entered again
            // whenever that has happened.
            if (count == 0 || !stage().isScene("room")) enterRoom(card, RoomModel::RoomModel12);
            ASSERT_NO_FATAL_FAILURE(sendNonsense());
            // Now and then a vote is cast too, so that taps also meet the scrambled state.
            if (count % 5 == 0 && shown("Vote")) tap("Vote.seat2");
        }
        capture();
    }
    expectAGameCanBeFinished();
}

TEST_F(BadInputTest, InEveryOtherScene) {
    // Holds factories and not scenes, since a scene may have to be built several times in one
    // round.
    const std::function<std::shared_ptr<Scene>()> scenes[]{make<LoginScene>, make<FaceScene>,
                                                           make<RechargeScene>, make<MainScene>};
    for (const auto& build : scenes) {
        for (int count = 0; count < 150; ++count) {
            // A random message can also lead into the room; the scene under test is then put back.
            if (count == 0 || stage().isScene("room")) stage().replaceScene(build());
            ASSERT_NO_FATAL_FAILURE(sendNonsense());
        }
    }
    expectAGameCanBeFinished();
}

}  // namespace
}  // namespace moonharbor::test
