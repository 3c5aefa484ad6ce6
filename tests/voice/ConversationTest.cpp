// Real engines and the relay over loopback, a millisecond at a time.
#include <algorithm>
#include <list>

#include <gtest/gtest.h>

#include "devserver/voice/VoiceRelay.h"
#include "support/voice/BadLine.h"
#include "support/voice/Caller.h"
#include "wire/VoiceDatagram.h"

namespace moonharbor::test {
namespace {

using enum TZ::VoiceResult;
using devserver::VoiceRelay;
using TZ::VoiceOutcome;

// Likeness above this counts as the same speech, and below `kUnrelated` as a different one;
// between the two lies a margin that proves neither.
constexpr double kRecognised = 0.75;
constexpr double kUnrelated = 0.3;

// Time passes only in `run`, which moves callers, relay and line together. A test opens or closes
// something, runs long enough for the datagrams to travel, and then looks at what was heard or
// notified.
class ConversationTest : public ::testing::Test {
protected:
    void startRelay(int port) {
        relay.emplace("127.0.0.1", port, VoiceRelay::Credentials{Caller::kAppId, Caller::kAppKey});
    }

    void SetUp() override {
        // Port 0 lets the system pick a free one, which `relay->port()` then tells.
        startRelay(0);
        // The line leads to the relay's port, so the relay has to be up first. A caller given
        // `line->port()` talks through it and can be disturbed or recorded.
        line.emplace(relay->port());
    }

    void run(int milliseconds) {
        for (int i = 0; i < milliseconds; ++i) {
            for (Caller& caller : callers) {
                caller.tick();
                caller.engine().poll();
            }
            // One test runs on for a while with no relay at all.
            if (relay) relay->step(0.001);
            line->tick();
        }
    }

    /// A member of `room` whose speaker is open.
    Caller& enter(const std::string& room, std::optional<int> port = {}) {
        Caller& caller = callers.emplace_back(port.value_or(relay->port()));
        EXPECT_EQ(caller.join(room), Success);
        // The join's answer needs this time; until it is in, `openSpeaker` returns
        // `WrongRoomState`.
        run(20);
        EXPECT_EQ(caller.engine().openSpeaker(), Success);
        return caller;
    }

    void forgetHeard() {
        for (Caller& caller : callers) {
            caller.takeHeard();
        }
    }

    /// Push to talk, and a wait for the sound to arrive.
    void talk(Caller& talker, int tailMs = 250) {
        forgetHeard();
        ASSERT_EQ(talker.engine().openMic(), Success);
        talker.say(speech);
        // The speech lasts 500 ms; the 20 ms more let its end be captured before the microphone
        // closes.
        run(520);
        ASSERT_EQ(talker.engine().closeMic(), Success);
        run(tailMs);
    }

    // Takes the sound away: a second call judges only what has been played since.
    double likenessFor(Caller& listener) { return findIn(listener.takeHeard(), speech).likeness; }

    // Looks at the first notice only, and throws if there is none or it is of another kind.
    static VoiceOutcome joinOutcome(const Caller& caller) {
        return std::get<TZ::JoinRoomNotice>(caller.notices.at(0)).code;
    }

    const Recording speech = makeSpeech(0.5);
    std::optional<VoiceRelay> relay;
    std::optional<BadLine> line;
    // A list, because tests hold references to callers while more are added. Being declared last,
    // the callers are destroyed before the line and the relay.
    std::list<Caller> callers;
};

TEST_F(ConversationTest, OnlyOpenSpeakersOfTheSameRoomHearATalker) {
    Caller& talker = enter("room7");
    Caller& listener = enter("room7");
    Caller& asleep = enter("room7");
    Caller& stranger = enter("room8");
    asleep.engine().closeSpeaker();

    talk(talker);
    // Opened again to show that speech sent while the speaker was closed is not played afterwards.
    asleep.engine().openSpeaker();
    run(100);

    const Recording heard = listener.takeHeard();
    EXPECT_GT(findIn(heard, speech).likeness, kRecognised);
    // Another speech scores low on the same recording, so the high score above means something.
    EXPECT_LT(findIn(heard, makeSpeech(0.5, 1)).likeness, kUnrelated);
    EXPECT_TRUE(isSilent(talker.takeHeard()));
    EXPECT_TRUE(isSilent(asleep.takeHeard()));
    EXPECT_TRUE(isSilent(stranger.takeHeard()));
}

TEST_F(ConversationTest, ASentenceIsHeardAfterAPauseOfAnyLength) {
    Caller& talker = enter("room7");
    Caller& listener = enter("room7");
    for (const int pauseMs : {150, 290, 2000}) {
        talk(talker, pauseMs);
        // Begins by forgetting what was heard, so the likeness is that of the sentence after the
        // pause.
        talk(talker);
        EXPECT_GT(likenessFor(listener), kRecognised) << pauseMs;
    }
}

TEST_F(ConversationTest, APressWithoutAMicrophoneIsHeardFromWhenOneArrivesUntilItsRelease) {
    Caller& talker = enter("room7");
    Caller& listener = enter("room7");
    talker.plugMicrophone(false);
    ASSERT_EQ(talker.engine().openMic(), MicrophoneRefused);
    // Said with no microphone plugged in, and different from `speech`, so it could be told apart
    // if it came through later.
    talker.say(makeSpeech(0.5, 1));
    run(600);
    // The refused press still stands: the engine goes on asking until `closeMic`, and so finds the
    // microphone once it is plugged in.
    EXPECT_TRUE(talker.asksToCapture());
    EXPECT_TRUE(isSilent(listener.takeHeard()));

    talker.plugMicrophone(true);
    talker.say(speech);
    run(520);
    ASSERT_EQ(talker.engine().closeMic(), Success);
    EXPECT_FALSE(talker.asksToCapture());
    run(250);
    EXPECT_GT(likenessFor(listener), kRecognised);

    // The next press finds it there at once.
    EXPECT_EQ(talker.engine().openMic(), Success);
}

TEST_F(ConversationTest, NothingIsCapturedOrSentUnlessTheMicrophoneIsOpen) {
    Caller& talker = enter("room7", line->port());
    const auto staysMute = [&] {
        // Takes in what was sent before this call, so that the clear drops it and older frames
        // aren't counted.
        line->tick();
        line->sentByEngine.clear();
        talker.say(speech);
        run(300);
        // Datagrams other than voice frames may pass: the session has more to send than sound.
        return !talker.asksToCapture() && std::ranges::none_of(line->sentByEngine, [](const auto& bytes) {
            return std::holds_alternative<wire::VoiceFrame>(wire::decodeVoice(bytes)->body);
        });
    };
    EXPECT_TRUE(staysMute());
    talker.engine().openMic();
    EXPECT_FALSE(staysMute());
    talker.engine().pause();
    EXPECT_TRUE(staysMute());
    // No second `openMic` is needed: the open microphone outlasts the pause.
    talker.engine().resume();
    EXPECT_FALSE(staysMute());
    talker.engine().closeMic();
    EXPECT_TRUE(staysMute());

    talker.engine().openMic();
    // Leaves with the microphone open; in the next room it must be closed until asked for again.
    talker.engine().quitRoom("room7", 5000);
    talker.join("room8");
    EXPECT_TRUE(staysMute());
}

TEST_F(ConversationTest, FiveTalkersAreMixedAndASixthWaits) {
    Caller& listener = enter("room7");
    std::vector<Caller*> talkers;
    for (int i = 0; i < 6; ++i) {
        talkers.push_back(&enter("room7"));
        // Only the listener's mixture matters.
        talkers.back()->engine().closeSpeaker();
    }
    forgetHeard();
    for (int voice = 0; voice < 6; ++voice) {
        talkers[voice]->engine().openMic();
        talkers[voice]->say(makeSpeech(1, voice));
        // The stagger fixes who comes first. The sixth voice starts at 100 ms and ends at 1100 ms,
        // while the first ends at 1000 ms, so at most a tenth of the sixth can be heard once a
        // place is free.
        run(20);
    }
    run(1050);

    const Recording heard = listener.takeHeard();
    // Five equal, unrelated voices each resemble their sum by about 1/√5 = 0.447, so `kRecognised`
    // is of no use here.
    for (int voice = 0; voice < 6; ++voice) {
        // One voice in five is at best 0.45 like the mixture.
        EXPECT_EQ(findIn(heard, makeSpeech(1, voice)).likeness > 0.27, voice < 5) << voice;
    }
}

TEST_F(ConversationTest, CodesAndNoticesFollowTheEnginesState) {
    // Not through `enter`, which would join at once and hide the states before that.
    Caller& caller = callers.emplace_back(relay->port());
    auto& engine = caller.engine();
    EXPECT_EQ(engine.joinTeamRoom("room7", 5000), NotInitialised);
    EXPECT_EQ(engine.openMic(), NotInitialised);
    EXPECT_FALSE(engine.hasPollWork());
    EXPECT_EQ(caller.join("room7"), Success);
    EXPECT_TRUE(engine.hasPollWork());
    // A join that returns `Success` has only been sent; the room is entered when the answer is in.
    EXPECT_EQ(engine.openSpeaker(), WrongRoomState);
    EXPECT_EQ(engine.joinTeamRoom("room8", 5000), WrongRoomState);
    run(10);
    EXPECT_EQ(joinOutcome(caller), VoiceOutcome::Success);

    caller.plugMicrophone(false);
    EXPECT_EQ(engine.openMic(), MicrophoneRefused);
    EXPECT_EQ(engine.openSpeaker(), Success);

    EXPECT_EQ(engine.quitRoom("room8", 5000), WrongRoomState);
    EXPECT_EQ(engine.quitRoom("room7", 5000), Success);
    EXPECT_EQ(caller.notices.size(), 1) << "notices wait for poll()";
    EXPECT_TRUE(engine.hasPollWork());
    run(10);
    EXPECT_EQ(std::get<TZ::QuitRoomNotice>(caller.notices.at(1)).roomName, "room7");
    EXPECT_FALSE(engine.hasPollWork());
    EXPECT_EQ(relay->memberCount(), 0);
}

TEST_F(ConversationTest, AFailedJoinIsNotifiedAndCanBeRepeated) {
    Caller& intruder = callers.emplace_back(relay->port());
    intruder.join("room7", "a guess");
    Caller& cutOff = callers.emplace_back(line->port());
    // With a loss of 1 nothing gets through, so this join can end only by its time limit.
    line->faults.loss = 1;
    cutOff.join("room7");
    run(5010);
    EXPECT_EQ(joinOutcome(intruder), VoiceOutcome::Refused);
    EXPECT_EQ(joinOutcome(cutOff), VoiceOutcome::TimedOut);

    line->faults.loss = 0;
    EXPECT_EQ(cutOff.join("room7"), Success);
    run(20);
    // Asked of the engine, because the first notice is still that of the failed join.
    EXPECT_TRUE(cutOff.engine().isInRoom());
}

TEST_F(ConversationTest, MembersRejoinARestartedRelayByThemselves) {
    Caller& talker = enter("room7");
    Caller& listener = enter("room7");
    talk(talker);
    // The callers keep the port they were given, so the new relay has to open on the same one.
    const int port = relay->port();
    relay.reset();
    run(1500);
    startRelay(port);
    // The new relay knows nobody. Both members have this long to join again, with no call from the
    // test and with the speaker still open.
    run(1100);

    talk(talker);
    EXPECT_GT(likenessFor(listener), kRecognised);
}

TEST_F(ConversationTest, DuplicatedReorderedAndLostFramesLeaveNoHole) {
    Caller& talker = enter("room7");
    Caller& listener = enter("room7", line->port());
    // Only the listener's path is bad; the talker reaches the relay directly.
    line->faults = {.loss = 0.1, .jitterMs = 40, .copies = 2};
    talker.engine().openMic();
    const Recording longSpeech = makeSpeech(3);
    talker.say(longSpeech);
    run(300);
    // The first 300 ms are left out, so the silence before the sound arrives doesn't count as a
    // gap.
    forgetHeard();
    run(2700);

    const Recording heard = listener.takeHeard();
    EXPECT_LT(longestGap(heard), 0.06);
    // At 48 samples a millisecond, the piece sought spans 2.29 to 2.60 s of the speech, and the
    // last 40000 samples heard begin at about 2.17 s. That leaves room for a delay of nearly 0.4
    // s.
    EXPECT_GT(findIn(std::span(heard).last(40000), std::span(longSpeech).subspan(110000, 15000)).likeness,
              0.6);
}

TEST_F(ConversationTest, TheEnginePlaysNoForeignDamagedOrReplayedFrame) {
    Caller& talker = enter("room7", line->port());
    talk(talker);
    // A copy, since the engine goes on sending while the frames are injected.
    const auto ownFrames = line->sentByEngine;
    const auto injectAll = [&](auto mistreat) {
        forgetHeard();
        for (const auto& bytes : ownFrames) {
            line->inject(mistreat(bytes));
            run(20);
        }
        run(600);
        return talker.takeHeard();
    };

    EXPECT_TRUE(isSilent(injectAll([](auto bytes) {
        auto datagram = *wire::decodeVoice(bytes);
        ++datagram.token;
        return wire::encodeVoice(datagram);
    })));
    EXPECT_TRUE(isSilent(injectAll([](auto bytes) {
        bytes[bytes.size() / 2] ^= 1;
        return bytes;
    })));
    // Unchanged, the same frames do play. This shows that the silence above came from the changes,
    // and that the rejected copies had not used up the frames' sequence numbers. It has to come
    // before the replay below.
    EXPECT_FALSE(isSilent(injectAll(std::identity{})));
    EXPECT_TRUE(isSilent(injectAll(std::identity{})));
}

}  // namespace
}  // namespace moonharbor::test
