/*
 * Plays the server's side of a whole room and checks what the player sees, hears and sends back:
 * scenery and music by phase, pickers, toasts, the quit and settings dialogs, and rejoining. Most
 * tests enter the room with a card, send messages or tap, and then compare the stage, the audio
 * engine and the requests. Players, the game's cache and the voice room live in singletons outside
 * the scene, so leaving must clear those too. Sounds are looked up among the effects started so
 * far, which makes the order of causes within a test matter.
 */
#include "core/ui/LabelAtlas.h"
#include "core/voice/VoiceManager.h"
#include "modules/room/GameData.h"
#include "support/room/RoomTest.h"

namespace moonharbor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum CARD_TYPE;

class RoomUITest : public RoomTest {
protected:
    /// The background, the phase picture and the day counter.
    static std::string look() {
        // Joined with single spaces, as in "night infoNight 3". An empty day counter leaves the
        // space at the end, as in "day gameStart ", and two backgrounds visible at once would give
        // "night day ".
        return std::string(shown("background.night") ? "night " : "") +
               (shown("background.day") ? "day " : "") + pictures(find("topView.info")).at(0) + " " +
               find<LabelAtlas>("LabelAtlas").getString();
    }

    // Empty when no music is playing.
    static std::string music() { return engine::Audio::getInstance().getMusicPath(); }

    // Leaving is more than a change of scene: the players, the cached messages, the started flag,
    // the rejoin data and the voice room must all be reset, or the next room would begin with
    // them.
    static void expectOutOfTheRoom() {
        EXPECT_TRUE(stage().isScene("main"));
        EXPECT_THAT(PlayerData::getInstance().getPlayerList(), IsEmpty());
        EXPECT_THAT(GameData::getInstance().getCache(), IsEmpty());
        EXPECT_FALSE(GameData::getInstance().getIsGo());
        EXPECT_FALSE(GameData::getInstance().getOnlineJoinData());
        EXPECT_EQ(VoiceManager::getInstance().lastRoomId(), 0);
    }
};

TEST_F(RoomUITest, TheLookAndTheMusicFollowThePhaseId) {
    enterRoom(Wolf);
    EXPECT_EQ(look(), "day gameStart ");
    EXPECT_EQ(music(), "");
    EXPECT_TRUE(isShowing("21:00"));

    phase(Phase::NIGHT_BEGIN, 2, 3);
    EXPECT_EQ(look(), "night infoNight 3");
    EXPECT_THAT(music(), HasSubstr("night_bgm_"));

    // Neither a key press nor a game state named "eclipse" may disturb the night that is already
    // on show.
    pressKey(engine::Key::K);
    send(GCRoomGameState{"eclipse", 5, 9, 26});
    EXPECT_EQ(look(), "night infoNight 3");

    phase(Phase::ACTION, 1, 3);
    EXPECT_EQ(music(), "") << "the wolves confer in silence";
    // The end of the game keeps the scenery of the phase before it, night after ACTION and day
    // after SPEECH, and empties the day counter.
    phase(Phase::GAME_END);
    EXPECT_EQ(look(), "night gameOver ");
    phase(Phase::SPEECH, 45, 12);
    EXPECT_EQ(look(), "day infoDay 12");
    phase(Phase::GAME_END);
    EXPECT_EQ(look(), "day gameOver ");
}

TEST_F(RoomUITest, ThePhonesClockTurnsWithTheMinute) {
    enterRoom(Wolf);
    // The test clock starts on a full minute, so 59 seconds still read 21:00 and one more turns
    // it. A frame has to run before the label follows the clock.
    setWallTime(wallTime() + 59);
    stepFrame();
    EXPECT_TRUE(isShowing("21:00"));
    setWallTime(wallTime() + 1);
    stepFrame();
    EXPECT_TRUE(isShowing("21:01"));
    EXPECT_FALSE(isShowing("21:00"));
}

TEST_F(RoomUITest, APhaseOpensAPickerOnlyForThoseWhoActInIt) {
    enterRoom(Human, RoomModel::RoomModel12);
    constexpr auto kAlive = DEAD_TYPE::ALIVE, kDead = DEAD_TYPE::WolfKill;
    // An empty title means that no picker may open. With ext at 1 the Idiot may not vote in VOTING
    // but may in PK_VOTING, and the Hunter gets his shot even when he is dead.
    const struct {
        Phase phase;
        CARD_TYPE card;
        DEAD_TYPE dead;
        std::string title;
    } cases[]{
        {Phase::ACTION, Wolf, kAlive, "wolfTitle"},
        {Phase::ACTION, Seer, kAlive, "seerTitle"},
        {Phase::ACTION, Guard, kAlive, "guardTitle"},
        {Phase::ACTION, Witch, kAlive, ""},
        {Phase::ACTION, Wolf, kDead, ""},
        {Phase::VOTING, Human, kAlive, "voteTitle"},
        {Phase::VOTING, Human, kDead, ""},
        {Phase::VOTING, Idiot, kAlive, ""},
        {Phase::PK_VOTING, Idiot, kAlive, "voteTitle"},
        {Phase::HUNTER_BE_KILL, Hunter, kDead, "hunterTitle"},
        {Phase::HUNTER_BE_VOTE, Hunter, kAlive, "hunterTitle"},
        {Phase::HUNTER_BE_VOTE, Wolf, kAlive, ""},
    };
    for (const auto& [key, card, dead, title] : cases) {
        send(GCRoomPlayerInfo{{.id = id(1), .card = card, .dead = dead, .ext = 1}});
        phase(key, 1);
        EXPECT_EQ(shown("Vote") ? pictures(find("Vote.title")).at(0) : "", title)
            << phaseKey(key) << ", card " << static_cast<int>(card);
        // Outlasts the phase of one second, so that its picker has closed and cannot be taken for
        // the one of the next case.
        step(1.1);
    }
}

TEST_F(RoomUITest, PhasesAndShotsAreHeardByEveryone) {
    enterRoom(Human);
    EXPECT_NE(lastEffect("room/game_start"), nullptr);
    // Requires that the sounds have not been played before the cause and have been after it. A
    // sound can therefore be checked once per test, and no earlier cause may already have started
    // it.
    const auto expectSounds = [](std::vector<std::string> sounds, const auto& cause) {
        for (const std::string& sound : sounds)
            EXPECT_EQ(lastEffect("room/" + sound), nullptr) << sound;
        cause();
        for (const std::string& sound : sounds)
            EXPECT_NE(lastEffect("room/" + sound), nullptr) << sound;
    };
    expectSounds({"night_came"}, [&] { phase(Phase::NIGHT_BEGIN); });
    expectSounds({"day_broke"}, [&] { phase(Phase::DAY_BEGIN); });
    expectSounds({"shoot_shotgun"}, [&] { send(GCRoomActionHunterShootRet{id(2), id(1)}); });
    expectSounds({"explode"}, [&] { send(GCRoomWolfBomb{id(3)}); });
    expectSounds({"voting", "vote_act"}, [&] { phase(Phase::VOTING); });
    expectSounds({"game_over"}, [&] { phase(Phase::GAME_END); });
}

TEST_F(RoomUITest, ToastsNameSeatsAndStaySilentAboutStrangers) {
    enterRoom(Witch, RoomModel::RoomModel10);
    // Eighteen messages come from this loop, but only the six that name seat 3 may lead to toasts,
    // and they give five, as the two poison answers share one. An unknown id and an empty one stay
    // silent.
    for (const std::string& target : {id(3), std::string("stranger"), std::string()}) {
        send(GCRoomActionWolfKillRet{target});
        send(GCRoomActionGuardRet{0, target});
        send(GCRoomActionWitchPoisonRet{0, target});
        send(GCRoomActionWitchPoisonRet{1, target});
        send(GCRoomActionHunterShootRet{id(2), target});
        send(GCRoomPkSpeech{target});
    }
    // The two seer answers give one toast between them, and as neither has the result 0, no card
    // is recorded for seat 3.
    send(GCRoomActionSeerRet{1, id(3), Wolf});
    send(GCRoomActionSeerRet{.ret = 2});
    send(GCRoomActionWitchPoison{0});
    EXPECT_THAT(toasts(), ElementsAre("狼人最终选择杀死的是3号玩家", "成功守卫[3]号玩家", "本轮毒杀[3]号玩家",
                                      "猎人射杀3号玩家", "PK发言，3号玩家发言", "今晚没有查验任何人。",
                                      "你已无毒药可用。"));
    // Being told that there is no poison left gives a toast and must not open a picker with
    // nothing to use.
    EXPECT_EQ(shown("Vote"), nullptr);
    EXPECT_EQ(PlayerData::getInstance().getSeerCard(id(3)), std::nullopt);
}

TEST_F(RoomUITest, TheVoteRecordSitsBesideThePopUpUntilTheNextOne) {
    enterRoom(Hunter);
    const auto records = [] { return find("videoView").getChildrenByType<BaseUI>().size(); };
    phase(Phase::VOTING);
    send(GCRoomDayVotingResult{id(1)});
    // The same result sent twice must replace the first record, not put a second one beside it.
    send(GCRoomDayVotingResult{id(1)});
    EXPECT_NE(shown("voteTitle"), nullptr);
    EXPECT_EQ(records(), 1u);

    // The next phase takes away the pop-up and the record together.
    phase(Phase::HUNTER_BE_VOTE);
    EXPECT_EQ(shown("voteTitle"), nullptr);
    EXPECT_EQ(records(), 0u);
}

TEST_F(RoomUITest, AWolfWhoLeavesAtOnceStillHearsThatTheWolvesWon) {
    enterRoom(Wolf);
    endGame(0);
    tap("more");
    EXPECT_TRUE(isShowing("就快开局了，忍心一走了之吗？"));
    // Despite its name, btnCancel is the button that leaves the room. The victory sound is still
    // due, about 3 seconds after the end of the game, and must survive the loss of the scene.
    tap("QuitRoom.btnCancel");
    step(2.7);
    EXPECT_EQ(lastEffect("room/victory"), nullptr);
    step(0.3);
    EXPECT_NE(lastEffect("room/victory"), nullptr);
    EXPECT_EQ(lastEffect("room/defeat"), nullptr);
}

TEST_F(RoomUITest, OnlyTheLeftButtonOfTheQuitDialogLeaves) {
    enterDay(Human);
    send(GCRoomGo{});
    // Both of these close the dialog and stay, btnConfirm included. None of the visits to the
    // dialog may send a request until the other button is tapped.
    for (const char* stay : {"btnConfirm", "btnClose"}) {
        tap("more");
        tap(stay);
        EXPECT_EQ(shown("QuitRoom"), nullptr);
    }
    tap("more");
    EXPECT_TRUE(isShowing("退出后将不可重回本局游戏"));
    saveScreen("QuitRoom");
    EXPECT_THAT(requests(), IsEmpty());

    tap("QuitRoom.btnCancel");
    EXPECT_THAT(requests(), Contains(PacketID::CG_ROOM_QUIT));
    expectOutOfTheRoom();
}

TEST_F(RoomUITest, TheSettingsSwitchMusicAndEffects) {
    enterRoom(Human);
    phase(Phase::NIGHT_BEGIN);
    step(1.5);
    tap("setting");
    tap("btnMusic");
    EXPECT_EQ(music(), "");
    saveScreen("SettingRoom");
    // ACTION is silent anyway, so switching the music back on here must not start any. It returns
    // with the next phase that has music, WITCH_USE_ANTIDOTE.
    phase(Phase::ACTION);
    tap("btnMusic");
    EXPECT_EQ(music(), "");
    phase(Phase::WITCH_USE_ANTIDOTE);
    EXPECT_THAT(music(), HasSubstr("night_bgm_"));

    tap("btnSound");
    tap("btnClose");
    phase(Phase::DAY_BEGIN);
    EXPECT_EQ(lastEffect("day_broke"), nullptr);
    EXPECT_EQ(shown("SettingRoom"), nullptr);
}

TEST_F(RoomUITest, ARejoinAsksForTheRoomAndReplaysTheSeersMarksWithoutTheirPopUps) {
    const GCRoomOnlineJoin offer{0, RoomModel::RoomModel10, 77, "key"};
    send(offer);
    ASSERT_TRUE(stage().isScene("room"));
    // The second offer arrives with the room already open. It has to be answered with a request
    // again, so two are expected, both with the model and the room id of the offer.
    send(offer);
    EXPECT_THAT(
        peer.takeAll<CGRoomOnlineJoin>(),
        testing::AllOf(testing::SizeIs(2), testing::Each(testing::FieldsAre(RoomModel::RoomModel10, 77))));

    send(GCRoomPlayerListInfo{{player(id(1), 1, Seer), player(id(2), 10)}, "speech"});
    // Until GCRoomOnlineJoinEnd the server is replaying the past: the result marks seat 10 but
    // must not play the sound of the pop-up. The same message after the end does open it.
    send(GCRoomActionSeerRet{0, id(2), Wolf});
    EXPECT_THAT(marks(10), Contains("seerWolf"));
    EXPECT_EQ(lastEffect("seer_sound"), nullptr);

    send(GCRoomOnlineJoinEnd{});
    send(GCRoomActionSeerRet{0, id(2), Wolf});
    EXPECT_TRUE(isShowing("玩家[10]号"));
}

TEST_F(RoomUITest, AKickLeavesTheVoiceRoomWithoutWaitingForTheRestart) {
    enterRoom(Human);
    send(GCKick{1});
    // Read straight after the message, without stepping the clock, so the voice room must be left
    // while the kick is being handled.
    EXPECT_EQ(VoiceManager::getInstance().lastRoomId(), 0);
}

TEST_F(RoomUITest, ARefusedRejoinLeavesTheRoomWithoutTellingTheServer) {
    enterRoom(Human);
    // A rejoin is under way before the refusal arrives. The refusal has to clear the room like a
    // normal exit, yet send no CGRoomQuit.
    send(GCRoomOnlineJoin{0, RoomModel::RoomModel6, kRoomId, "key"});
    send(GCRoomOnlineJoin{.ret = 1});
    expectOutOfTheRoom();
    EXPECT_FALSE(peer.take<CGRoomQuit>());
}

}  // namespace
}  // namespace moonharbor::test
