/*
 * Drives the test scene with a finger. A press and a drag place the effect, ghosts of it stay
 * behind, and pixels captured before and after show whether anything was drawn. The steps build on
 * each other, so their order matters.
 */
#include "legacy/scene/TestScene.h"
#include "support/legacy/LegacyTest.h"

namespace moonharbor::legacy {
namespace {

using TestSceneTest = test::LegacyTest;

TEST_F(TestSceneTest, TheAnimationFollowsTheFingerAndLeavesAfterimages) {
    const auto bench = make<TestScene>();
    stage().replaceScene(bench);
    const Color sky = capture().at({500, 1500});
    press({500, 1500});
    EXPECT_EQ(bench->effect().getPosition(), (Vec2{500, 1500}));
    bench->fxGhost3();
    moveTo({600, 800});
    release();
    EXPECT_EQ(bench->effect().getPosition(), (Vec2{600, 800}));
    EXPECT_FALSE(test::isNear(capture().at({500, 1500}), sky));

    // The shared pointer keeps this ghost alive, so its parent can still be queried after it has
    // left the scene.
    const engine::NodePtr replaced = bench->fxGhost().shared_from_this();
    const auto& copy = bench->fxGhost();
    step(0.5);
    EXPECT_FALSE(replaced->getParent());
    EXPECT_EQ(copy.getCurrentFrame(), 1);
    EXPECT_EQ(copy.getPosition(), (Vec2{800, 200}));

    const Color corner = capture().at({210, 210});
    bench->addChild(bench->fxGhost2());
    EXPECT_FALSE(test::isNear(capture().at({210, 210}), corner));
    EXPECT_FALSE(bench->fxGhost2()->getParent() || bench->getChild("ghost"));

    bench->init2();
    saveScreen("TestScene");
}

}  // namespace
}  // namespace moonharbor::legacy
