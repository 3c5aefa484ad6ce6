/*
 * Drives the bar of buttons under the room through speaking turns, death and the time after a
 * game, and checks which buttons are visible and which requests reach the server. Messages from
 * the server change the bar, taps and presses on it send requests, and stepping the clock runs the
 * countdown of a turn. The list of requests starts afresh after it has been read, so an
 * expectation covers what was sent since the previous one. A press on "speak" has to be paired
 * with one end, whatever cuts it short.
 */
#include <functional>

#include "support/room/RoomTest.h"

namespace moonharbor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class OperationUITest : public RoomTest {
protected:
    void beginMyTurn(int seconds = 30) {
        phase(Phase::SPEECH, seconds);
        send(GCRoomSpeech{id(1), 0, seconds, {}});
    }

    // Names of the visible direct children of the bar. Hidden buttons stay in the tree, so an
    // empty list means that nothing is shown, not that nothing exists.
    static std::vector<std::string> bar() {
        std::vector<std::string> names;
        for (const auto& part : find("Operation").getChildren()) {
            if (part->isVisible()) names.push_back(part->name);
        }
        return names;
    }

    // Null until the warning has been played, so a test must make sure of that before it reads the
    // stopped flag.
    static const engine::Audio::StartedEffect* warning() { return lastEffect("10sec_countdown"); }
};

TEST_F(OperationUITest, MyTurnWarnsAtFiveSecondsAndEndsASecondAfterItsTime) {
    enterDay(CARD_TYPE::Human);
    EXPECT_THAT(bar(), IsEmpty());
    beginMyTurn(30);
    EXPECT_THAT(bar(), UnorderedElementsAre("speak", "pass"));
    saveScreen("RoomMyTurn");

    // At 24.9 of 30 seconds 5.1 are left, just too many for the warning. The next step ends at
    // 30.8, where the buttons still stand, and the last one at 31.1, past the extra second.
    step(24.9);
    EXPECT_EQ(warning(), nullptr);
    step(5.9);
    ASSERT_NE(warning(), nullptr);
    EXPECT_THAT(bar(), Contains("speak"));
    step(0.3);
    EXPECT_THAT(bar(), IsEmpty());
    EXPECT_TRUE(warning()->stopped);
}

TEST_F(OperationUITest, PassAsksTheServerToEndTheKindOfSpeechUnderWay) {
    enterRoom(CARD_TYPE::Human);
    beginMyTurn();
    tap("pass");
    // The tap only asks. The button stays until the server's GCRoomSpeechEnd arrives, and that
    // message empties the bar.
    EXPECT_THAT(bar(), Contains("pass"));
    send(GCRoomSpeechEnd{id(1)});
    EXPECT_THAT(bar(), IsEmpty());

    phase(Phase::PK_SPEECH);
    send(GCRoomPkSpeech{id(1)});
    tap("pass");
    EXPECT_THAT(requests(), ElementsAre(PacketID::CG_ROOM_SPEECH_END, PacketID::CG_ROOM_PK_SPEECH_END));
}

TEST_F(OperationUITest, EachPressEndsExactlyOnceWhateverEndsIt) {
    enterRoom(CARD_TYPE::Wolf);
    const Vec2 elsewhere{540, 1900};
    // The ending that closes the scene has to stay last, because the others need the room for the
    // next turn and press.
    const std::pair<const char*, std::function<void()>> endings[]{
        {"release", [&] { release(); }},
        {"slide off", [&] { moveTo(elsewhere); }},
        {"cancel", [&] { cancelTouch(); }},
        {"turn over",
         [&] {
             send(GCRoomSpeech{id(2), 0, 30, {}});
         }},
        {"scene gone", [&] { send(GCRoomOnlineJoin{.ret = 1}); }},
    };
    for (const auto& [how, end] : endings) {
        SCOPED_TRACE(how);
        beginMyTurn();
        press(centerOf(find("speak")));
        EXPECT_THAT(requests(), ElementsAre(PacketID::CG_ROOM_SPEECH_BEGIN));
        end();
        EXPECT_THAT(requests(), ElementsAre(PacketID::CG_ROOM_SPEECH_OVER));
        // The finger may still be down after an ending that was not a release. Neither lifting it
        // nor a new tap may send a second CG_ROOM_SPEECH_OVER.
        cancelTouch();
        tap(elsewhere);
        EXPECT_THAT(requests(), IsEmpty());
    }
}

TEST_F(OperationUITest, TheWolvesPressEndsWithTheirPicker) {
    enterRoom(CARD_TYPE::Wolf);
    phase(Phase::ACTION, 2);
    press(centerOf(find("Vote.speak")));
    // The phase lasts 2 seconds, so the picker goes away under the finger at 2.1. No release is
    // sent, yet the speech must be closed.
    step(2.1);
    EXPECT_THAT(requests(), ElementsAre(PacketID::CG_ROOM_SPEECH_BEGIN, PacketID::CG_ROOM_SPEECH_OVER));
}

TEST_F(OperationUITest, TheEndOfTheGameStopsMyCountdownAndItsWarning) {
    enterRoom(CARD_TYPE::Human);
    // A turn of 4 seconds starts below the five-second mark, so the warning is already playing
    // when the game ends.
    beginMyTurn(4);
    step(1.5);
    endGame();
    EXPECT_TRUE(warning()->stopped);
    // Runs well past the end of the 4 seconds. A countdown that was still alive would clear the
    // bar that belongs to the time after the game.
    step(5);
    EXPECT_THAT(bar(), UnorderedElementsAre("speak", "match"));
}

TEST_F(OperationUITest, TheDeadGetANoticeUntilTheGameEnds) {
    enterRoom(CARD_TYPE::Human);
    send(GCRoomPlayerInfo{{.id = id(1), .dead = DEAD_TYPE::BeVote}});
    phase(Phase::NIGHT_BEGIN, 2, 2);
    EXPECT_THAT(bar(), ElementsAre("dead"));
    step(1.5);
    saveScreen("RoomNight");
    endGame();
    EXPECT_THAT(bar(), UnorderedElementsAre("speak", "match"));
}

TEST_F(OperationUITest, AGuestGetsReadyAndInheritsTheRoomWhenTheOwnerLeaves) {
    mySeat = 2;
    enterDay(CARD_TYPE::Human);
    endGame();
    tap("Operation.ready");
    EXPECT_EQ(peer.take<CGRoomReady>().value().op, 1);
    // My mark and the "readyCancel" button depend on this answer from the server, not on the tap
    // itself.
    send(GCRoomReady{1, id(2)});
    EXPECT_THAT(marks(2), Contains("ready"));
    tap("readyCancel");
    EXPECT_EQ(peer.take<CGRoomReady>().value().op, 0);

    // Seat 1 owned the room. When it leaves, seat 2 gets the Owner mark and the "match" button,
    // but a match is refused with a toast while seats 3 to 6 are not ready.
    send(GCRoomQuit{id(1), PLAYING_TYPE::LEFT_AFTER_GAME});
    EXPECT_THAT(marks(2), Contains("Owner"));
    tap("match");
    EXPECT_THAT(toasts(), Contains("有人未准备"));
    EXPECT_THAT(requests(), IsEmpty());

    for (int pos = 3; pos <= 6; ++pos) {
        send(GCRoomReady{1, id(pos)});
    }
    step(3);
    saveScreen("RoomAfterGame");
    tap("match");
    EXPECT_THAT(requests(), ElementsAre(PacketID::CG_ROOM_GO));
}

TEST_F(OperationUITest, IInheritTheRoomWithTheListThatFollowsTheOwnersDrop) {
    mySeat = 2;
    enterRoom(CARD_TYPE::Human);
    endGame();
    send(GCRoomOnline{id(1), 1});
    EXPECT_THAT(bar(), Contains("ready"));

    PlayerData& roster = PlayerData::getInstance();
    // The old owner is still in this list, so the room must pass on because he is offline, not
    // because he is missing.
    send(GCRoomPlayerListInfo{{roster.getPlayerById(id(1)), roster.getPlayerById(id(2))}, "game_end"});
    EXPECT_THAT(bar(), Contains("match"));
    EXPECT_THAT(marks(2), Contains("Owner"));
    EXPECT_THAT(marks(1), testing::Not(Contains("Owner")));
}

TEST_F(OperationUITest, APressOutlastsAChangeOfTheRoster) {
    enterRoom(CARD_TYPE::Human);
    endGame();
    press(centerOf(find("speak")));
    // The finger is still down here. If the change of players rebuilt the bar, the button would
    // lose its press and a CG_ROOM_SPEECH_OVER would follow.
    send(GCRoomQuit{id(3), PLAYING_TYPE::LEFT_AFTER_GAME});
    EXPECT_THAT(requests(), ElementsAre(PacketID::CG_ROOM_SPEECH_BEGIN));
}

}  // namespace
}  // namespace moonharbor::test
