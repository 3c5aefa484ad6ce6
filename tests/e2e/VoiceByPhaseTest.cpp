// Who hears and who is heard, as the voice engine has it during a real game.

#include <chrono>
#include <cstdlib>
#include <set>

#include "e2e/GameTest.h"
#include "modules/room/GameData.h"
#include "native/voice/TZVoice.h"

namespace moonharbor::test {
namespace {

using enum CARD_TYPE;
using enum Phase;

class VoiceByPhaseTest : public GameTest {
protected:
    /// Without an audio device the microphone never opens.
    VoiceByPhaseTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        clientSetup.engine.audioOutput = engine::AudioOutput::Device;
    }

    static TZ::TZVoice& voice() { return TZ::TZVoice::getInstance(); }

    /// The engine joins on a thread of its own, so this wait is in real time while the game stands still.
    void waitForVoice() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!voice().isInRoom() && std::chrono::steady_clock::now() < deadline) {
            stepFrame(0);
        }
        ASSERT_TRUE(voice().isInRoom());
    }
};

TEST_F(VoiceByPhaseTest, ByNightAWolfHearsAndHisMicrophoneClosesWithHisPicker) {
    join({Wolf, Wolf, Seer, Hunter, Human, Human});
    waitForVoice();
    playUntil(ACTION);
    EXPECT_TRUE(voice().isSpeakerOpen());
    EXPECT_FALSE(voice().isMicOpen());
    press(centerOf(find("Vote.speak")));
    EXPECT_TRUE(voice().isMicOpen());

    waitUntil([] { return shown("background.day"); }, 20);
    EXPECT_FALSE(voice().isMicOpen());
    EXPECT_FALSE(voice().isSpeakerOpen());
}

TEST_F(VoiceByPhaseTest, APressWithoutAMicrophoneSaysSoAtMostOnceInAFewSeconds) {
    // SDL's driver that plays into a file, and would hear from one that is not there.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (tempDir().path() + "/heard.raw").c_str(), 1);
    setenv("SDL_DISKAUDIOFILEIN", (tempDir().path() + "/no-such-microphone.raw").c_str(), 1);
    constexpr std::string_view kNoMicrophone = "没有找到麦克风，其他人听不到你";

    join({Wolf, Wolf, Seer, Hunter, Human, Human});
    waitForVoice();
    playUntil(ACTION);
    const Vec2 speak = centerOf(find("Vote.speak"));
    press(speak);
    EXPECT_TRUE(voice().isMicOpen());  // a microphone that appears while it is held is heard
    EXPECT_TRUE(voice().isSpeakerOpen());
    EXPECT_THAT(toasts(), testing::ElementsAre(kNoMicrophone));

    release();
    press(speak);
    release();
    EXPECT_THAT(toasts(), testing::ElementsAre(kNoMicrophone));  // the same one, still fading

    step(5);
    EXPECT_THAT(toasts(), testing::IsEmpty());
    press(speak);
    EXPECT_THAT(toasts(), testing::ElementsAre(kNoMicrophone));
}

TEST_F(VoiceByPhaseTest, AVillagerHearsTheSpeechesTheTieBreakAndTheTalkAfterTheGame) {
    join({Human, Wolf, Wolf, Seer, Hunter, Human}, 5);
    waitForVoice();

    // I vote for seat 6, who votes for me: a tie. On the next two days the table turns on the wolves.
    std::set<Phase> heard;
    me.playUntil([&] {
        const PhaseRecord now = GameData::getInstance().getGameProcess().value();
        if (voice().isSpeakerOpen()) heard.insert(now.key);
        EXPECT_FALSE(voice().isMicOpen());
        for (SocketPlayer& accomplice : accomplices) {
            if (now.arg2 > 1) accomplice.send(CGRoomVoting{seat(now.arg2).id, 1});
        }
        if (now.arg2 == 1) accomplices.back().send(CGRoomVoting{seat(1).id, 1});
        return now.key == GAME_END;
    });
    EXPECT_THAT(heard, testing::IsSupersetOf({SPEECH, PK_SPEECH, GAME_END}));
    EXPECT_THAT(heard, testing::IsSubsetOf({SPEECH, PK_SPEECH, LAST_WORDS_BE_VOTE, GAME_END}));
}

}  // namespace
}  // namespace moonharbor::test
