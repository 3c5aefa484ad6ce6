// When a session needs prompt pumping: two sessions and the relay over loopback, a millisecond at a time.
#include <array>

#include <gtest/gtest.h>

#include "devserver/voice/VoiceRelay.h"
#include "native/voice/VoiceSession.h"
#include "support/voice/Caller.h"
#include "support/voice/Speech.h"

namespace moonharbor::test {
namespace {

using namespace std::chrono_literals;
using devserver::VoiceRelay;
using TZ::VoiceSession;

// Both sessions and the relay are moved on by `run` alone, on a clock the fixture owns. The tests
// read `isBusy` between runs.
class VoiceSessionTest : public ::testing::Test {
protected:
    VoiceSession arrive(const std::string& name) {
        return {{"127.0.0.1", relay.port()}, {Caller::kAppId, Caller::kAppKey, name, "room7"}, 5s};
    }

    void run(std::chrono::milliseconds time) {
        // `now` carries on from one run to the next, so the sessions never see time go back.
        for (const auto end = now + time; now < end; ++now) {
            talker.pump(now);
            listener.pump(now);
            relay.step(0.001);
            // The speaker's device takes its 10 ms as they fall due.
            std::array<std::int16_t, 480> played{};
            // 480 samples every 10 ms, in place of a real device emptying the queue.
            if (now.count() % 10 == 0) speaker->read(played);
        }
    }

    // Declared first, because `arrive` needs its port for the two sessions below.
    VoiceRelay relay{"127.0.0.1", 0, {Caller::kAppId, Caller::kAppKey}};
    VoiceSession talker = arrive("talker");
    VoiceSession listener = arrive("listener");
    std::shared_ptr<TZ::SampleQueue> speaker = std::make_shared<TZ::SampleQueue>();
    VoiceSession::Time now{};
};

TEST_F(VoiceSessionTest, OnlyAJoinAMicrophoneOrSomeoneTalkingKeepsASessionBusy) {
    EXPECT_TRUE(listener.isBusy()) << "joining";
    listener.setSpeaker(speaker);
    run(50ms);
    ASSERT_TRUE(listener.getJoinOutcome().has_value());
    EXPECT_FALSE(listener.isBusy()) << "in a quiet room";
    EXPECT_FALSE(talker.isBusy());

    auto microphone = std::make_shared<TZ::SampleQueue>();
    talker.setMicrophone(microphone);
    EXPECT_TRUE(talker.isBusy()) << "with the microphone open";
    // A tenth of a second of speech, just as long as the run that follows.
    microphone->write(makeSpeech(0.1));
    run(100ms);
    EXPECT_TRUE(listener.isBusy()) << "hearing another";

    talker.setMicrophone(nullptr);
    EXPECT_FALSE(talker.isBusy());
    // Being busy wears off only after a stretch without frames from the other.
    run(2s);
    EXPECT_FALSE(listener.isBusy()) << "once the other has stopped";
}

}  // namespace
}  // namespace moonharbor::test
