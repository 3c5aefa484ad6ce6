/*
 * Checks SoundManager and the AudioEngine facade by what they leave behind in the one
 * engine::Audio they play through. The fixture connects a SoundManager to an event bus of its own,
 * and the tests then compare its answers with the music path, the volumes and the recent effects
 * that the engine reports. Init and release bracket the time in which the manager listens to that
 * bus.
 */
#include <gmock/gmock.h>

#include "audio/AudioEngine.h"
#include "audio/SoundManager.h"
#include "support/engine/EngineTest.h"

namespace moonharbor {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

class SoundManagerTest : public test::EngineTest {
protected:
    // The members exist by now, so the bus can be handed over. It is declared before the manager
    // and therefore outlives it.
    SoundManagerTest() { sounds.init(&roomBus); }

    engine::Audio& audio = engine::Audio::getInstance();
    EventDispatcher roomBus;
    SoundManager sounds;
};

TEST_F(SoundManagerTest, SwitchesSilenceStartNothingAndAreBackOnAfterARestart) {
    sounds.playMusic("room/night_bgm_0.mp3");
    EXPECT_FALSE(sounds.musicEnabled(false));
    // Switching off twice must give the same answer and do no more than once.
    EXPECT_FALSE(sounds.musicEnabled(false));
    sounds.playMusic("room/night_bgm_1.mp3");
    // The track asked for during the silence has not replaced the first one, which is still there
    // at volume 0.
    EXPECT_EQ(audio.getMusicPath(), "res/sound/room/night_bgm_0.mp3");
    EXPECT_EQ(audio.getMusicVolume(), 0);
    sounds.musicEnabled(true);
    EXPECT_EQ(audio.getMusicVolume(), 0.1F);

    sounds.soundEnabled(false);
    // With effects off the call yields no handle, and the file is not even loaded.
    EXPECT_EQ(sounds.playSound("room/vote_act.mp3"), std::nullopt);
    EXPECT_TRUE(audio.getRecentEffects().empty() && sounds.listLoadedSound().empty());

    // Effects were still switched off at the release, so the values below come from the new init.
    sounds.release();
    sounds.init(&roomBus);
    EXPECT_TRUE(sounds.isSoundEnabled());
    EXPECT_EQ(audio.getEffectsVolume(), 1);
}

TEST_F(SoundManagerTest, OnlyKeptEffectsAreUnloadedAndOnlyByForce) {
    sounds.preLoadSoundList({{"room/explode.mp3", true}});
    sounds.playSound("room/explode.mp3");
    // A path that already starts with ./res/sound/ is listed as given, while the short name above
    // gains the res/sound/ prefix.
    sounds.playSound("./res/sound/ui/btnClick.mp3");
    // Without force both entries stay, and playing the preloaded effect has not cleared its flag.
    sounds.unloadAllSound();
    EXPECT_THAT(sounds.listLoadedSound(), ElementsAre(Pair("./res/sound/ui/btnClick.mp3", false),
                                                      Pair("res/sound/room/explode.mp3", true)));
    sounds.unloadAllSound(true);
    EXPECT_THAT(sounds.listLoadedSound(), ElementsAre(Pair("./res/sound/ui/btnClick.mp3", false)));
}

TEST_F(SoundManagerTest, FollowsTheRoomBusUntilReleasedAndThenStopsTheLastEffect) {
    // Nothing has played yet, so there is no last effect to stop.
    sounds.stopSound();
    sounds.playMusic("room/night_bgm_0.mp3");
    roomBus.dispatchEvent(SoundManager::MUSIC_PAUSE);
    EXPECT_FALSE(sounds.isMusicPlaying());
    // The music has to run again here, or the check after the release could not tell an ignored
    // pause from the earlier one.
    roomBus.dispatchEvent(SoundManager::MUSIC_RESUME);
    sounds.playSound("room/voting.mp3");
    sounds.playSound("room/vote_act.mp3");

    sounds.release();
    roomBus.dispatchEvent(SoundManager::MUSIC_PAUSE);
    EXPECT_TRUE(sounds.isMusicPlaying());
    // Index 0 is the first of the two effects; release stops just the later one.
    EXPECT_FALSE(audio.getRecentEffects().at(0).stopped);
    EXPECT_TRUE(audio.getRecentEffects().at(1).stopped);

    // The night music is still playing, so a track that cannot start must also end the one before
    // it.
    sounds.playMusic("no/such.mp3");
    EXPECT_FALSE(sounds.isMusicPlaying());
}

TEST_F(SoundManagerTest, TheFacadeObeysItsOwnSwitches) {
    AudioEngine facade;
    facade.playMusic("res/sound/room/night_bgm_0.mp3", true);
    facade.pauseMusic();
    EXPECT_TRUE(audio.isMusicPlaying());

    facade.setMusicOn(false);
    facade.playMusic("res/sound/room/night_bgm_1.mp3", true);
    // Neither a new track nor a resume gets past the switch; turning it on again brings music back
    // without another play call.
    facade.resumeMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    facade.setMusicOn(true);
    EXPECT_TRUE(audio.isMusicPlaying());
    facade.stopMusic(true);
    EXPECT_FALSE(audio.isMusicPlaying());

    facade.playEffect("res/sound/room/voting.mp3", true);
    facade.setEffectOn(false);
    facade.playEffect("res/sound/room/explode.mp3", false);
    // An assertion that ends the test, because front() needs an element. The count of 1 also shows
    // that the second effect never reached the engine.
    ASSERT_EQ(audio.getRecentEffects().size(), 1);
    // A reference to the engine's record, so the stop below shows up in it.
    const auto& effect = audio.getRecentEffects().front();
    facade.stopEffect(effect.handle);
    EXPECT_TRUE(effect.loop && effect.stopped);
}

}  // namespace
}  // namespace moonharbor
