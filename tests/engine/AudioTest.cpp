// The real mixer, on SDL's driver that plays into nothing.
#include <algorithm>
#include <filesystem>
#include <span>

#include <SDL_hints.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/Mixer.h"
#include "engine/io/Files.h"
#include "support/engine/TestRig.h"

namespace moonharbor::engine {
namespace {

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

TEST_F(AudioTest, EverySoundDecodesUnclippedAndMusicLoopsWithoutAClick) {
    Mixer mixer;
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
}

}  // namespace
}  // namespace moonharbor::engine
