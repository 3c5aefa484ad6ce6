// Rejoining, quitting and playing again.

#include "core/ui/Label.h"
#include "core/voice/VoiceManager.h"
#include "e2e/GameTest.h"
#include "modules/room/GameData.h"
#include "modules/room/PlayerData.h"

namespace moonharbor::test {
namespace {

using enum CARD_TYPE;

class ComingAndGoingTest : public GameTest {
protected:
    // Waits for the join data to appear and then to be used up. Without the first wait the second
    // could pass at once, before the replay had begun.
    void waitForReplay() {
        const GameData& store = GameData::getInstance();
        waitUntil([&] { return store.getOnlineJoinData().has_value(); });
        waitUntil([&] { return !store.getOnlineJoinData(); });
    }
};

TEST_F(ComingAndGoingTest, AWolfCutOffInTheNightGetsHisPickerBackWithTheTimeLeft) {
    join({Wolf, Wolf, Seer, Hunter, Human, Human});
    playUntil(Phase::ACTION);
    step(6);
    server()->cutOff(seat(1).id);
    waitForReplay();

    // The countdown has to go on from the time left in the phase, not start afresh after the
    // replay. The leeway of 1 leaves room for the time spent reconnecting.
    EXPECT_NEAR(std::stoi(find<Label>("Vote.topTipsText").getString()), 10, 1);
    EXPECT_NE(shown("background.night"), nullptr);
    EXPECT_NE(shown("Vote.killer1"), nullptr) << "his fellow's pick";
    expectSameRoster();

    // His pick is made after the replay, and the server's result must follow it, so the new
    // connection still carries his vote.
    me.playUntil([] { return shown("Vote.Seat6.killer2"); });
    playUntil(Phase::NIGHT_RESULT);
    EXPECT_EQ(seat(6).dead, DEAD_TYPE::WolfKill);
    finishGame();
}

TEST_F(ComingAndGoingTest, ASeerWhoRestartsTheGameByDayIsBackInHisTurnWithHisMarks) {
    join({Seer, Wolf, Human, Hunter, Human, Wolf}, 1);
    playUntil(Phase::ACTION);
    // Seat 2 is the accomplice and a Wolf, which lets the test choose the victim. Seat 3's
    // outKilled mark is checked after the restart.
    accomplices.front().send(CGRoomActionWolfKill{seat(3).id, 1});
    me.playUntil([] { return shown("Operation.pass"); });

    start();
    waitForScene("room");
    waitUntil([] { return !GameData::getInstance().getOnlineJoinData(); });
    EXPECT_NE(shown("background.day"), nullptr);
    EXPECT_NE(shown("Seat6.seerWolf"), nullptr);
    EXPECT_NE(shown("Seat3.outKilled"), nullptr);
    EXPECT_NE(shown("Seat2.faceClip"), nullptr);
    EXPECT_NE(shown("Operation.pass"), nullptr);
    EXPECT_FALSE(isShowing("玩家[6]号"));
    expectSameRoster();
    step(1.5);
    saveScreen("GameRejoined");
    finishGame();
}

TEST_F(ComingAndGoingTest, BeingCutOffInEveryPhaseChangesNothingThatIAmOffered) {
    const auto offers = [] {
        std::vector<std::string> names;
        for (const char* name : {"GrabRole", "CheckRole", "Vote", "Operation.pass", "background.night"}) {
            if (shown(name)) names.emplace_back(name);
        }
        return names;
    };

    join({Wolf, Witch, Human, Human, Human, Human, Seer, Hunter, Wolf, Wolf});
    std::optional<Phase> last;
    me.playUntil([&] {
        // The condition is tried repeatedly during play, and last limits the cut to one per phase.
        // Returning false lets the game go on.
        if (last == GameData::getInstance().getGameKey()) return false;
        step(0.3);
        // Read again, because the phase may have changed during the step.
        last = GameData::getInstance().getGameKey();
        if (room().game().isOver()) return true;

        SCOPED_TRACE(phaseKey(last.value()));
        const std::vector<std::string> before = offers();
        server()->cutOff(seat(1).id);
        waitForReplay();
        EXPECT_EQ(GameData::getInstance().getGameKey(), last);
        EXPECT_EQ(offers(), before);
        expectSameRoster();
        return false;
    });
    finishGame();
}

TEST_F(ComingAndGoingTest, AQuitterIsGoneForTheOthersAndCanPlayAnotherGame) {
    join({Human, Wolf, Wolf, Seer, Hunter, Human}, 1);
    playUntil(Phase::ACTION);
    const std::string myId = seat(1).id;
    const int firstRoom = room().id();
    tap("more");
    tap("QuitRoom.btnCancel");
    stepFrame();
    EXPECT_TRUE(stage().isScene("main"));
    EXPECT_THAT(accomplices.front().take<GCRoomQuit>().value(), testing::FieldsAre(myId, PLAYING_TYPE::FLED));

    me.match();
    EXPECT_NE(room().id(), firstRoom);
    finishGame();
}

TEST_F(ComingAndGoingTest, ARematchStartsAfreshInTheSameScreen) {
    join({Seer, Human, Human, Hunter, Wolf, Wolf});
    finishGame();
    const int firstRoom = room().id();
    // A weak reference does not keep the scene alive, so locking it after the rematch shows that
    // the screen was kept and not rebuilt.
    const Weak<Scene> roomScene = &scene();

    me.rematch();
    EXPECT_TRUE(roomScene.lock());
    EXPECT_NE(room().id(), firstRoom);
    EXPECT_EQ(VoiceManager::getInstance().lastRoomId(), room().id());
    for (const char* leftOver :
         {"seerWolf", "identityWolf", "Owner", "ready", "outKilled", "Operation.speak"}) {
        EXPECT_EQ(shown(leftOver), nullptr) << leftOver;
    }
    step(0.6);
    saveScreen("GameRematch");
    finishGame();
}

}  // namespace
}  // namespace moonharbor::test
