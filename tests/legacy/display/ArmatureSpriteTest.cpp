/*
 * Plays effects in a test scene and checks their life cycle, their file ownership and their
 * picture. Time moves only through step, so frame numbers and loop counts are exact. Effects are
 * created under a window or scene pool name, and the first test follows one file until both pools
 * have let it go.
 */
#include "engine/scene/SpriteNode.h"
#include "legacy/display/ArmatureSprite.h"
#include "platform/Config.h"
#include "support/legacy/LegacyTest.h"

namespace moonharbor::legacy {
namespace {

using ArmatureSpriteTest = test::LegacyTest;

const std::string kFolder = "image/armature/ui/cardui/";
const std::string kLooping = "ckdg-tx-01";  // one second long

TEST_F(ArmatureSpriteTest, AnEffectPlayedOnceRemovesItselfWhileALoopingOneGoesOn) {
    engine::Node& parent = showEmptyScene().node();
    int removals = 0;
    int loops = 0;
    // Asks for removal twice; the second request must be absorbed, because removals is expected to
    // be 1.
    const auto remove = [&](ArmatureSprite& effect) {
        effect.removeNextFrame([&] { ++removals; });
        effect.removeNextFrame([&] { ++removals; });
    };
    // A weak pointer leaves ownership to the scene, so expiry proves that the finished effect was
    // really released.
    const std::weak_ptr once =
        ArmatureSprite::addArmatureOnce(kFolder, kLooping, "bag", {&parent, {}, remove});
    const auto looping =
        ArmatureSprite::addArmatureScene(kFolder, kLooping, "main", {&parent, {}, [&](auto&) { ++loops; }});
    // In 2.1 seconds the one-second effect completes two loops.
    step(2.1);
    EXPECT_TRUE(once.expired());
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(loops, 2);

    // The stopped effect ignores the first 0.2 seconds. After play, the next 0.2 seconds add six
    // frames: 10 + 6 = 16.
    looping->gotoAndStop(10);
    step(0.2);
    looping->play();
    step(0.2);
    EXPECT_EQ(looping->getCurrentFrameIndex(), 16);

    const std::string file = kFolder + kLooping + '/' + kLooping + ".json";
    // Both effects share this file, so it stays while the scene pool "main" still refers to it.
    game.pools.releaseWindow("bag");
    EXPECT_TRUE(game.pools.hasPool(LoadManager::Kind::Json, file));
    game.pools.releaseScene("main");
    EXPECT_FALSE(game.pools.hasPool(LoadManager::Kind::Json, file));
}

TEST_F(ArmatureSpriteTest, OnlyADebugBuildStandsInForAMissingEffect) {
    Config::getInstance().Debug = false;
    EXPECT_EQ(ArmatureSprite::addArmatureEx(kFolder, "absent", "bag", {}), nullptr);
    Config::getInstance().Debug = true;
    EXPECT_EQ(ArmatureSprite::addArmatureEx(kFolder, "absent", "bag", {})->getData().name, kLooping);
}

TEST_F(ArmatureSpriteTest, TheGlowComesAndGoes) {
    engine::Node& parent = showEmptyScene().node();
    const auto hero =
        ArmatureSprite::addArmatureEx("image/armature/fight/model/", "Reed", "bag", {&parent, {540, 300}});
    // Holding the pose makes the glow the only difference between the captures.
    hero->stop();
    const auto plain = capture().bitmap.pixels;
    hero->addGrow();
    EXPECT_FALSE(capture().bitmap.pixels == plain);
    saveScreen("ArmatureGlow");
    hero->removeGrow();
    EXPECT_TRUE(capture().bitmap.pixels == plain);
}

TEST_F(ArmatureSpriteTest, FramesPlayForwardAndBack) {
    engine::Node& parent = showEmptyScene().node();
    for (const bool loop : {true, false}) {
        const auto node =
            ArmatureSprite::getFrameActionsForFile(3, "res/hero/sicon/qualitybg%d.png", 0.2, loop);
        parent.addChild(node);
        // Offsets the samples to the middle of each 0.2 second frame, away from the moment of
        // change.
        step(0.1);
        std::string shown;
        for (int i = 0; i < 7; ++i, step(0.2)) {
            const auto& texture = dynamic_cast<engine::SpriteNode&>(*node).getTexture();
            // Takes the character before ".png", such as 2 from "qualitybg2.png", or a dash when
            // there is no texture.
            shown += texture ? texture->getPath().end()[-5] : '-';
        }
        // Samples at 0.1, 0.3 and so on up to 1.3 seconds run through three images forward and
        // back. The seventh finds no texture when loop is true and the first image when it is
        // false.
        EXPECT_EQ(shown, loop ? "123321-" : "1233211");
    }
}

}  // namespace
}  // namespace moonharbor::legacy
