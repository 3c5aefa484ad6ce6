/*
 * Feeds a room with messages about its players and checks the seats that show them: identity and
 * fate marks, name, avatar, the ring of a speaking turn and the voice bars. Marks are read as the
 * names of a seat's visible pictures, so a test can ask both for what must be there and for what
 * must not. Several messages can concern the same seat, and the tests fix which of them wins. The
 * speech tests step the clock to follow the ring and the bars.
 */
#include "core/ui/Label.h"
#include "core/ui/Progress.h"
#include "engine/base/Utf8.h"
#include "engine/text/TextLayout.h"
#include "modules/room/ui/FaceClip.h"
#include "support/room/RoomTest.h"

namespace moonharbor::test {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using enum CARD_TYPE;

class SeatUITest : public RoomTest {
protected:
    // The share of the ring that is filled, from 0 to 100.
    float ring(int pos) { return seat(pos).child<Progress>("speakState.speakCD").getPercent(); }
};

TEST_F(SeatUITest, ShowsWhatIMayKnowAndHowEachPlayerLeft) {
    enterRoom(Seer, RoomModel::RoomModel12);
    phase(Phase::DAY_BEGIN, 2, 3);
    // Seats 4 and 5 get more than one message on purpose. A card shown to all replaces the seer's
    // own mark on seat 4, and a death outranks the lost connection on seat 5, while seat 10,
    // alive, does show as offline.
    send(GCRoomActionSeerRet{0, id(2), Wolf});
    send(GCRoomActionSeerRet{0, id(3), Witch});
    send(GCRoomActionSeerRet{0, id(4), Wolf});
    send(GCRoomShowCard{id(4), Wolf});
    send(GCRoomNightResult{id(5), id(6)});
    send(GCRoomActionHunterShootRet{id(5), id(7)});
    send(GCRoomDayVotingResult{id(4)});
    send(GCRoomQuit{id(8), PLAYING_TYPE::FLED});
    send(GCRoomPlayerInfo{{.id = id(9), .dead = DEAD_TYPE::WolfBomb}});
    send(GCRoomOnline{id(5), 1});
    send(GCRoomOnline{id(10), 1});

    // The lists are compared as subsets, so a seat may show more than is named here. Marks that
    // must be missing need the checks of their own below.
    const std::map<int, std::vector<std::string>> expected{
        {1, {"mybg", "my1", "identitySeer"}},
        {2, {"otherbg", "other2", "seerWolf"}},
        {3, {"seerGood"}},
        {4, {"identityWolf", "outVoted"}},
        {5, {"outKilled"}},
        {6, {"outKilled"}},
        {7, {"outHunt"}},
        {8, {"outDead"}},
        {9, {"outSuicide"}},
        {10, {"outOffline", "other10"}},
    };
    for (const auto& [pos, pictures] : expected) {
        EXPECT_THAT(marks(pos), IsSupersetOf(pictures)) << "seat " << pos;
    }
    EXPECT_THAT(marks(4), Not(Contains("seerWolf")));
    EXPECT_THAT(marks(5), Not(Contains("outOffline")));

    step(11);
    phase(Phase::SPEECH, 60, 3);
    send(GCRoomSpeech{id(11), 0, 40, {12, 1}});
    send(GCRoomSpeechBegin{id(11), 0});
    step(1.2);
    saveScreen("RoomDay");
}

TEST_F(SeatUITest, FollowsItsPlayerWithoutAGameBeginPhase) {
    enterRoom(Human, RoomModel::RoomModel10);
    EXPECT_EQ(shown("Seat11"), nullptr);

    // The room has ten seats, so position 12 does not exist. The player gives up seat 2 without
    // getting another, and the seat loses its id and its face.
    send(GCRoomPlayerInfo{{.id = id(2), .pos = 12}});
    EXPECT_EQ(seat(2).getPlayerId(), std::nullopt);
    EXPECT_THAT(marks(2), Not(Contains(FaceClip::kName)));

    send(GCRoomPlayerInfo{player("late", 2)});
    EXPECT_EQ(seat(2).getPlayerId(), "late");
    EXPECT_THAT(marks(2), Contains(FaceClip::kName));
}

TEST_F(SeatUITest, SetsANameThatIsTooWideSmallerButNeverUnreadablyAndCutsWhatStillDoesNotFit) {
    enterRoom(Human);
    struct Shown {
        std::string text;
        float size;
    };
    const auto shown = [&](const std::string& name) {
        send(GCRoomPlayerInfo{{.id = id(2), .name = name}});
        const auto& label = seat(2).child<Label>("txtName");
        return Shown{label.getString(), label.getFontSize()};
    };
    // Six Chinese characters fit at the full size of 30. The Latin name is wider, so it shrinks,
    // but to no less than 24, and it keeps all its letters.
    EXPECT_EQ(shown("爱笑的小海豹").size, 30);
    EXPECT_EQ(shown("爱笑的小海豹").text, "爱笑的小海豹");
    const Shown latin = shown("Christopher1");
    EXPECT_EQ(latin.text, "Christopher1");
    EXPECT_LT(latin.size, 30);
    EXPECT_GE(latin.size, 24);

    // One name too wide even at 24, one with line breaks and direction marks, and one of 300000
    // letters, which must also be cut.
    for (const std::string& name : std::vector<std::string>{
             "WWWWWWWWWWWW", "Ann\nBob\u202Eevil\u202Ctoo long a name", std::string(300'000, 'W')}) {
        const Shown cut = shown(name);
        EXPECT_GE(cut.size, 24) << name.substr(0, 40);
        EXPECT_TRUE(cut.text.ends_with("…")) << cut.text;
        EXPECT_EQ(cut.text.find_first_of("\n\r"), std::string::npos);
        // Searched as a whole string, because U+202E takes three bytes in UTF-8. A search for any
        // of its bytes would hit the "…" at the end, which shares the first two.
        EXPECT_EQ(cut.text.find("\u202E"), std::string::npos);
        EXPECT_LE(engine::measureText(utf8::decode(cut.text), cut.size), 200 - 16);
    }
}

TEST_F(SeatUITest, KeepsItsAvatarWhileTheSamePlayerSitsThere) {
    enterRoom(Human);
    // The weak pointer expires if the picture is destroyed, so a seat that rebuilds its avatar on
    // any message about the player fails here.
    const Weak<DisplayObject> face = &find<DisplayObject>("Seat2.faceClip");
    send(GCRoomOnline{id(2), 1});
    EXPECT_TRUE(face.lock());
}

TEST_F(SeatUITest, TheRingShowsTheShareOfAFullSpeechThatIsLeft) {
    enterRoom(Human);
    phase(Phase::SPEECH, 45);
    send(GCRoomNightResult{id(6), ""});
    send(GCRoomSpeech{id(2), 0, 45, {}});
    step(35);
    send(GCRoomSpeech{id(2), 0, 30, {3}});
    // A full turn is the 45 seconds of the phase. The new message restarts the ring at 30 of 45,
    // shown as 67, and 15 seconds later, half of the 30, it stands at 33.5.
    EXPECT_NEAR(ring(2), 67, 0.2);

    const auto isGrey = [&](int pos) {
        return seat(pos).child<DisplayObject>("talked").node().getEffect().kind ==
               Shader::SHADER_TYPE_GRAY.kind;
    };
    // Seat 2 is speaking and seat 3 is still in the list of those to come, so neither is grey.
    // Seat 4 is in neither place and counts as done, and the dead seat 6 has no mark at all.
    EXPECT_FALSE(isGrey(2) || isGrey(3));
    EXPECT_TRUE(isGrey(4));
    EXPECT_THAT(marks(6), Not(Contains("talked")));

    step(15);
    EXPECT_NEAR(ring(2), 33.5, 0.3);
    step(15.1);
    EXPECT_THAT(marks(2), Not(Contains("speakCD")));

    phase(Phase::VOTING_RESULT);
    EXPECT_THAT(marks(3), Not(Contains("talked")));
}

TEST_F(SeatUITest, ATurnWithoutSecondsOrAPhaseTableStillRunsAFullRingForOneSecond) {
    // Entered by bare messages instead of enterRoom, with an empty phase name in the list, so
    // there is no length of a phase to measure the turn against.
    send(GCMatchRoomEnter{kRoomId, RoomModel::RoomModel12J});
    send(GCRoomPlayerListInfo{{player(id(1), 1), player(id(2), 2)}, ""});
    const auto expectOneSecond = [&] {
        EXPECT_GT(ring(2), 95);
        step(1.1);
        EXPECT_THAT(marks(2), Not(Contains("speakCD")));
    };

    // Zero seconds must not divide the ring by nothing or end the turn at once: it starts above 95
    // and is gone after 1.1 seconds.
    send(GCRoomLastWord{id(2), 0, 0});
    expectOneSecond();
    phase(Phase::PK_SPEECH, 0);
    send(GCRoomPkSpeech{id(2)});
    expectOneSecond();
}

TEST_F(SeatUITest, VoiceBarsCycleWhileTheSpeakerTalksButNeverGiveAWolfAway) {
    enterRoom(Human);
    phase(Phase::SPEECH);
    send(GCRoomSpeech{id(2), 0, 30, {}});
    // With 1 in the second field the start is refused: a toast appears and no bars. With 0 below,
    // the same message starts them.
    send(GCRoomSpeechBegin{id(2), 1});
    EXPECT_THAT(toasts(), Contains("最多5位玩家同时发言哟~"));
    EXPECT_THAT(marks(2), Not(Contains("speakBg")));

    send(GCRoomSpeechBegin{id(2), 0});
    // The number of bars changes every half second and goes round in threes, so 2, 3, 1, 2 covers
    // the step from the last picture back to the first.
    for (const int bars : {2, 3, 1, 2}) {
        step(0.5);
        EXPECT_EQ(std::ranges::count_if(marks(2), [](auto& name) { return name.starts_with("speakVoice"); }),
                  bars);
    }
    send(GCRoomSpeechOver{id(2)});
    // At night the bars would tell a villager which seat is conferring, so the same message that
    // showed them by day must show nothing.
    phase(Phase::ACTION);
    send(GCRoomSpeechBegin{id(2), 0});
    EXPECT_THAT(marks(2), Not(Contains("speakBg")));
}

}  // namespace
}  // namespace moonharbor::test
