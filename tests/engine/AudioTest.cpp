// The real mixer, on SDL's driver that plays into nothing. The tests of a lost device wait for that driver's
// own thread, which keeps real time, to take sound from a stream again.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <span>
#include <thread>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/Mixer.h"
#include "engine/io/Files.h"
#include "support/engine/TestRig.h"

namespace moonharbor::engine {
namespace {

/// Counts the audio thread's calls, which are the only sign that a device is really there.
class CountedSound final : public AudioStream, public AudioSink {
public:
    void read(std::span<std::int16_t> samples) override {
        std::ranges::fill(samples, 0);
        ++calls;
    }
    void write(std::span<const std::int16_t>) override { ++calls; }

    std::atomic<int> calls = 0;
};

class AudioTest : public ::testing::Test {
protected:
    AudioTest() { useDriver("dummy"); }
    ~AudioTest() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

    static void useDriver(const char* name) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
    }
    static int effectsPlaying() { return Mix_Playing(-1); }

    Files files{test::TestRig().setup().resourceRoot, "."};
};

/// A device that stops asking for sound for a while, its thread held in the stream, as one does that a
/// sound server has dropped without a word.
class StallingSound final : public AudioStream {
public:
    void read(std::span<std::int16_t> samples) override {
        std::ranges::fill(samples, 0);
        ++calls;
        if (stall.exchange(false)) std::this_thread::sleep_for(std::chrono::seconds(1));
    }

    std::atomic<int> calls = 0;
    std::atomic<bool> stall = false;
};

/// A whole engine on the driver that plays into nothing, whose frames notice a lost device.
class AudioLossTest : public ::testing::Test, public test::TestRig {
protected:
    AudioLossTest() { collectErrors(); }

    static Audio& audio() { return Audio::getInstance(); }

    /// Through the environment, which SDL reads on the thread that opens the device: a hint that changed
    /// meanwhile would be freed under it, while glibc keeps every value that it was given. The last test
    /// leaves the dummy driver there, which every later test may have too.
    static void useDriver(const char* name) {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        setenv("SDL_AUDIODRIVER", name, 1);
    }

    /// What SDL says when the sound server goes away or a headset is pulled out.
    static void reportLost(bool capture) {
        SDL_Event event{};
        event.adevice = {.type = SDL_AUDIODEVICEREMOVED, .which = 2, .iscapture = Uint8{capture}};
        SDL_PushEvent(&event);
    }

    /// Steps the frames, on the scheduler's clock, until the device's thread calls `sound` again.
    bool stepUntilCalled(auto& sound) {
        const int before = sound.calls;
        return stepUntil([&] { return sound.calls != before; });
    }

    /// Steps the frames until `done`, or until ten seconds of the devices' real time have passed.
    bool stepUntil(const auto& done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            stepFrame(0.1);
            std::this_thread::yield();
        }
        return done();
    }

    /// Takes the device away until the driver is set again.
    void loseTheDevice() {
        ASSERT_TRUE(audio().hasDevice());
        useDriver("none-such");
        reportLost(false);
        stepFrame(0.1);
        ASSERT_FALSE(audio().hasDevice());
    }

private:
    static EngineSetup withDevice(EngineSetup setup) {
        useDriver("dummy");
        setup.audioOutput = AudioOutput::Device;
        return setup;
    }

    Engine engine_{withDevice(setup())};
};

TEST_F(AudioTest, EverySoundDecodesUnclippedAndMusicLoopsWithoutAClick) {
    Mixer mixer([] {});
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(files.fullPath("res/sound"))) {
        if (entry.is_directory()) continue;
        const std::string path = entry.path();
        SCOPED_TRACE(path);
        ++count;
        const Mix_Chunk* chunk = mixer.loadEffect(path);
        ASSERT_NE(chunk, nullptr);
        const std::span stereo(reinterpret_cast<const std::int16_t*>(chunk->abuf), chunk->alen / 2);
        const auto [lowest, highest] = std::ranges::minmax(stereo);
        EXPECT_GT(highest, 4000);
        EXPECT_LT(std::max<int>(highest, -lowest), 31000);

        const std::string name = entry.path().filename();
        if (name.find("bgm") != std::string::npos || name.starts_with("MatchMusic")) {
            EXPECT_TRUE(mixer.playMusic(path, true));
            EXPECT_GE(stereo.size(), 20 * 2 * kSampleRate);
            EXPECT_LT(std::abs(stereo.front() - stereo.back()), 1000);
        }
        mixer.unloadEffect(path);
    }
    EXPECT_GE(count, 47);
}

TEST_F(AudioTest, AStaleHandleStopsNothingAndABadFileIsSilence) {
    Audio audio(AudioOutput::Device);
    const auto first = audio.playEffect("res/sound/room/guard_sound", true);
    ASSERT_EQ(effectsPlaying(), 1);
    audio.stopEffect(first);
    EXPECT_EQ(effectsPlaying(), 0);

    audio.playEffect("res/sound/room/voting.mp3", true);
    audio.stopEffect(first);
    audio.stopEffect(audio.playEffect("res/sound/no/such.mp3"));
    audio.stopEffect(audio.playEffect("res/common/non.png"));
    EXPECT_EQ(effectsPlaying(), 1);

    for (const char* bad : {"res/sound/no/such.mp3", "res/common/non.png"}) {
        audio.playMusic("res/sound/room/night_bgm_0.mp3");
        EXPECT_TRUE(audio.isMusicPlaying());
        audio.playMusic(bad);
        EXPECT_FALSE(audio.isMusicPlaying() || Mix_PlayingMusic());
    }
}

TEST_F(AudioTest, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
    useDriver("none-such");
    ::testing::internal::CaptureStdout();
    Audio audio(AudioOutput::Device);
    audio.playMusic("res/sound/room/night_bgm_0.mp3");
    audio.stopEffect(audio.playEffect("res/sound/room/voting.mp3"));
    EXPECT_EQ(std::ranges::count(::testing::internal::GetCapturedStdout(), '\n'), 1);
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_FALSE(audio.startCapture(std::make_shared<CountedSound>()));
}

TEST_F(AudioLossTest, ALostDeviceComesBackWithTheMusicTheStreamAndTheMicrophone) {
    Audio& audio = AudioLossTest::audio();
    audio.playMusic("res/sound/room/night_bgm_0.mp3");
    audio.playEffect("res/sound/room/guard_sound", true);
    audio.stopEffect(audio.playEffect("res/sound/room/voting.mp3", true));
    const auto voices = std::make_shared<CountedSound>();
    const auto microphone = std::make_shared<CountedSound>();
    audio.setStream(voices);
    ASSERT_TRUE(audio.startCapture(microphone));

    for (int loss = 0; loss < 3; ++loss) {
        SCOPED_TRACE(loss);
        // While the sound server is away every try to open it fails, and the game plays on silently.
        useDriver("none-such");
        reportLost(true);
        reportLost(false);
        stepFrame(0.1);
        EXPECT_FALSE(audio.hasDevice());
        EXPECT_TRUE(audio.isMusicPlaying());
        for (int frame = 0; frame < 50; ++frame) {
            stepFrame(0.1);
        }
        EXPECT_FALSE(audio.hasDevice());

        useDriver("dummy");
        ASSERT_TRUE(stepUntilCalled(*voices));
        EXPECT_TRUE(audio.hasDevice());
        EXPECT_EQ(Mix_PlayingMusic(), 1);
        EXPECT_EQ(Mix_Playing(-1), 1);  // the loop that was not stopped
        EXPECT_TRUE(stepUntilCalled(*microphone));
    }
}

TEST_F(AudioLossTest, AMicrophoneThatGoesWhileHeldIsOpenedAgain) {
    Audio& audio = AudioLossTest::audio();
    const auto microphone = std::make_shared<CountedSound>();
    ASSERT_TRUE(audio.startCapture(microphone));
    ASSERT_TRUE(stepUntilCalled(*microphone));

    reportLost(true);
    stepFrame(0.1);
    const int whileGone = microphone->calls;
    stepFrame(0.5);
    EXPECT_EQ(microphone->calls, whileGone);
    EXPECT_TRUE(stepUntilCalled(*microphone));

    // Once released it stays closed, lost or not.
    audio.stopCapture();
    reportLost(true);
    const int released = microphone->calls;
    for (int frame = 0; frame < 30; ++frame) {
        stepFrame(0.1);
    }
    EXPECT_EQ(microphone->calls, released);
    EXPECT_TRUE(audio.hasDevice());
}

TEST_F(AudioLossTest, APressWhileTheDeviceIsAwayCapturesOnceItIsBack) {
    loseTheDevice();
    const auto microphone = std::make_shared<CountedSound>();
    EXPECT_FALSE(audio().startCapture(microphone));
    for (int frame = 0; frame < 30; ++frame) {
        stepFrame(0.1);
    }
    EXPECT_EQ(microphone->calls, 0);

    useDriver("dummy");
    EXPECT_TRUE(stepUntilCalled(*microphone));
}

TEST_F(AudioLossTest, AMicrophoneThatArrivesDuringAPressIsOpened) {
    // SDL's driver that plays into a file and hears from one, which is not there yet.
    loseTheDevice();
    const std::string said = tempDir().path() + "said.raw";
    setenv("SDL_DISKAUDIOFILE", (tempDir().path() + "heard.raw").c_str(), 1);
    setenv("SDL_DISKAUDIOFILEIN", said.c_str(), 1);
    useDriver("disk");
    ASSERT_TRUE(stepUntil([] { return audio().hasDevice(); }));

    const auto microphone = std::make_shared<CountedSound>();
    EXPECT_FALSE(audio().startCapture(microphone));
    for (int frame = 0; frame < 30; ++frame) {
        stepFrame(0.1);
    }
    tempDir().write("said.raw", std::string(kSampleRate * sizeof(std::int16_t), '\0'));
    EXPECT_TRUE(stepUntilCalled(*microphone));
    audio().stopCapture();
    useDriver("dummy");
}

TEST_F(AudioLossTest, AnOutputThatStopsAskingForSoundIsOpenedAgain) {
    Audio& audio = AudioLossTest::audio();
    audio.playMusic("res/sound/room/night_bgm_0.mp3");
    const auto voices = std::make_shared<StallingSound>();
    audio.setStream(voices);
    ASSERT_TRUE(stepUntilCalled(*voices));

    ::testing::internal::CaptureStdout();
    voices->stall = true;
    EXPECT_TRUE(stepUntil([&] { return !audio.hasDevice(); }));
    EXPECT_TRUE(stepUntilCalled(*voices));
    EXPECT_THAT(::testing::internal::GetCapturedStdout(), ::testing::HasSubstr("stopped playing"));
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

}  // namespace
}  // namespace moonharbor::engine
