/*
 * `VoiceManager` is driven against an engine that records its calls and answers from a script. A
 * test sets the script, makes a call and compares the record, first at once and then after moving
 * the clock to let delayed joins and retries happen. Between them the tests cover when the engine
 * is initialised, how a change of room is spread over time, and which refusals are tried again.
 * Looking at the record empties it, so each expectation lists only what is new.
 */
#include <deque>
#include <utility>

#include <gmock/gmock.h>

#include "core/voice/VoiceManager.h"
#include "support/engine/EngineTest.h"

namespace moonharbor {
namespace {

using enum TZ::VoiceResult;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Calls = std::vector<std::string>;
using Result = TZ::VoiceResult;

/// Writes down the calls that matter, and answers them from a script; then with success.
struct ScriptedEngine final : TZ::VoiceEngine {
    // The call is recorded even if it is refused. The script is used up one answer per call.
    Result answer(std::string call) {
        calls.push_back(std::move(call));
        if (script.empty()) return Success;
        const Result result = script.front();
        script.pop_front();
        return result;
    }

    Result setAppInfo(const std::string& id, const std::string& key, const std::string& openId) override {
        appInfo = {id, key, openId};
        return Success;
    }

    // Recorded but never answered from the script, so a script holds only the answers to joins,
    // quits and device calls.
    Result init() override {
        calls.emplace_back("init");
        return Success;
    }

    Result setNotify(Notify) override { return Success; }
    Result setMode(int) override { return Success; }
    Result joinTeamRoom(const std::string& room, int) override { return answer("join " + room); }
    Result quitRoom(const std::string& room, int) override { return answer("quit " + room); }
    Result poll() override { return answer("poll"); }
    bool hasPollWork() const override { return true; }
    Result pause() override { return answer("pause"); }
    Result resume() override { return answer("resume"); }
    Result openMic() override { return answer("openMic"); }
    Result closeMic() override { return answer("closeMic"); }
    Result openSpeaker() override { return answer("openSpeaker"); }
    Result closeSpeaker() override { return answer("closeSpeaker"); }

    std::deque<Result> script;
    Calls calls;
    Calls appInfo;
};

class VoiceManagerTest : public test::EngineTest {
protected:
    VoiceManager& start(bool isPhone = true) {
        // `emplace` destroys the manager before it, so a reference from an earlier `start` is no
        // longer valid.
        return manager_.emplace(engine, VoiceSettings{isPhone, "id", "key"}, [] { return "ann"; });
    }

    VoiceManager& startInRoom7() {
        VoiceManager& voice = start();
        voice.voiceJoin(7);
        // Drops the join from the record.
        calls();
        return voice;
    }

    void stop() { manager_.reset(); }

    /// The calls since the last look, after `seconds` more.
    Calls calls(double seconds = 0) {
        step(seconds);
        return std::exchange(engine.calls, {});
    }

    // Declared before `manager_`, so it outlives the manager that refers to it.
    ScriptedEngine engine;

private:
    std::optional<VoiceManager> manager_;
};

TEST_F(VoiceManagerTest, ADesktopNeverTouchesTheEngine) {
    VoiceManager& voice = start(false);
    voice.voiceInit(true);
    EXPECT_EQ(voice.voiceJoin(7), NoVoiceOnPlatform);
    voice.voiceOpenMic();
    voice.voicePoll();
    voice.voiceResume();
    voice.voiceQuit(7);
    // The two seconds would also bring out a delayed call.
    EXPECT_THAT(calls(2), IsEmpty());
}

TEST_F(VoiceManagerTest, TheFirstJoinInitialisesTheEngineOnce) {
    VoiceManager& voice = start();
    setWallTime(1700000000.5);
    // The first join is refused, which leads to `init` and a second join; the script is empty by
    // then, so that one succeeds.
    engine.script = {NotInitialised};
    EXPECT_EQ(voice.voiceJoin(7), Success);
    voice.voiceInit();
    EXPECT_THAT(calls(), ElementsAre("join room7", "init", "join room7"));
    // The id sent is the player's name followed by the time in whole seconds: 1700000000.5 loses
    // its fraction.
    EXPECT_THAT(engine.appInfo, ElementsAre("id", "key", "ann1700000000"));

    // Leaves the room last joined as well as the one named.
    voice.voiceQuit(5);
    EXPECT_THAT(calls(), ElementsAre("quit room7", "quit room5"));

    engine.script = {NotInitialised, NotInitialised};
    EXPECT_EQ(voice.voiceJoin(8), NotInitialised);
    // Remembered although the join failed.
    EXPECT_EQ(voice.lastRoomId(), 8);
}

TEST_F(VoiceManagerTest, ASwitchOfRoomsJoinsHalfASecondLaterUnlessThePlayerLeft) {
    VoiceManager& voice = startInRoom7();
    // No result yet: the old room is left now, and the new one joined half a second later.
    EXPECT_EQ(voice.voiceJoin(9), std::nullopt);
    EXPECT_THAT(calls(0.4), ElementsAre("quit room7"));
    EXPECT_THAT(calls(2), ElementsAre("join room9"));

    voice.voiceJoin(10);
    // Quits room 10 while its join is still waiting, which cancels the join; the microphone call
    // after it reaches no engine.
    voice.voiceQuit();
    voice.voiceOpenMic();
    EXPECT_THAT(calls(2), ElementsAre("quit room9", "quit room10"));
}

TEST_F(VoiceManagerTest, ADeviceCallIsRetriedOrGivenUpByItsCode) {
    // `WrongRoomState` makes the manager join again. If the join succeeds, the microphone is tried
    // once more at once, and a second refusal is final, though it brings another join. If the join
    // is refused too, there is no answer yet and the retry comes later, as in the fourth case.
    // `NotInitialised` brings an `init` but no retry, and `MicrophoneRefused` neither.
    const struct {
        std::deque<Result> script;
        Calls atOnce;
        Calls later;
        std::optional<Result> answer;  // what the room hears, which tells the player of a missing microphone
    } cases[] = {
        {{MicrophoneRefused}, {"openMic"}, {}, MicrophoneRefused},
        {{NotInitialised}, {"openMic", "init"}, {}, NotInitialised},
        {{WrongRoomState, Success, Success}, {"openMic", "join room7", "openMic"}, {}, Success},
        {{WrongRoomState, WrongRoomState, WrongRoomState}, {"openMic", "join room7"}, {"openMic"}, {}},
        {{WrongRoomState, Success, WrongRoomState, Success},
         {"openMic", "join room7", "openMic", "join room7"},
         {},
         WrongRoomState},
    };
    for (const auto& [script, atOnce, later, answer] : cases) {
        VoiceManager& voice = startInRoom7();
        engine.script = script;
        EXPECT_EQ(voice.voiceOpenMic(), answer);
        EXPECT_EQ(calls(0.9), atOnce);
        // Covers the time from 0.9 to 3.9 seconds after the call.
        EXPECT_EQ(calls(3), later);
    }
}

TEST_F(VoiceManagerTest, APendingRetryNeverUndoesWhatCameAfterIt) {
    // Closing the speaker leaves the microphone's retry standing; the other interruptions cancel
    // it, even the manager's own end.
    const std::pair<std::function<void(VoiceManager&)>, Calls> cases[] = {
        {&VoiceManager::voiceCloseMic, {"closeMic"}},
        {&VoiceManager::voiceCloseSpeaker, {"closeSpeaker", "openMic"}},
        {[](VoiceManager& voice) { voice.voiceQuit(); }, {"quit room7"}},
        {[](VoiceManager& voice) { voice.voiceJoin(9); }, {"quit room7", "join room9"}},
        {[this](VoiceManager&) { stop(); }, {}},
    };
    for (const auto& [interrupt, expected] : cases) {
        VoiceManager& voice = startInRoom7();
        // Refusing both the microphone and the join leaves a retry pending, which the 0.3 seconds
        // below don't reach.
        engine.script = {WrongRoomState, WrongRoomState};
        voice.voiceOpenMic();
        calls(0.3);
        interrupt(voice);
        EXPECT_EQ(calls(3), expected);
    }
}

}  // namespace
}  // namespace moonharbor
