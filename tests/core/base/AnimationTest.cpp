/*
 * Plays armature files through SkeletonClip, Swf and the decoration helpers and checks the frames,
 * the end events and the pixels that result. Most tests use a small file written for the fixture,
 * attach listenTo before playing and then advance the time by hand. The collected frames and ends
 * add up over a whole test, so later expectations include earlier plays. The remaining tests
 * follow the ownership of a loaded file and the look of the lantern.
 */
#include "core/base/Layer.h"
#include "core/base/LayerColor.h"
#include "core/base/SkeletonClip.h"
#include "core/base/Swf.h"
#include "core/utils/Decorations.h"
#include "support/ui/UiTest.h"

namespace moonharbor::test {
namespace {

using ::testing::ElementsAre;

constexpr const char* kLantern = "res/common/effect/Lantern.json";

class AnimationTest : public UiTest {
protected:
    void listenTo(Control& player) {
        player.addEventListener(Event::PlayFrame,
                                [this](const PlayRecord& record) { frames.push_back(record.frame); });
        player.addEventListener(Event::PlayEnd, [this] { ++ends; });
    }

    // Each movement has 10 frames at 10 per second and so lasts one second, on which the step
    // lengths below rest.
    std::string file = tempDir().write("dot.json", R"({"armatures": [{"name": "dot", "frameRate": 10,
        "bones": [{"name": "dot"}], "movements": [{"name": "go", "frames": 10}, {"name": "back", "frames": 10}]}]})");
    std::vector<int> frames;
    int ends = 0;
};

TEST_F(AnimationTest, AClipCountsOnlyFramesInWhichItsTimeMovedAndEndsOnce) {
    auto& clip = open<SkeletonClip>("clip", file);
    listenTo(clip);
    stepFrame();
    EXPECT_FALSE(clip.isComplete());
    clip.setAnimation("go");
    // Seven steps raise five frame events and the count reaches just 2, so it does not follow the
    // ten frames of the movement. The 2.5 seconds run well past its end, which is still raised
    // once.
    for (const double delay : {0., 0., 0.5, 0.5, 0.5, 0.5, 0.5})
        stepFrame(delay);
    EXPECT_THAT(frames, ElementsAre(0, 1, 1, 1, 2));
    EXPECT_EQ(ends, 1);

    clip.setAnimation("go", true);
    step(3.2);
    // In 3.2 seconds the loop ends three times, on top of the one from before.
    EXPECT_EQ(ends, 4);
    clip.removeFromParent();
    // Two more seconds would have added two ends had the removed clip kept running.
    step(2);
    EXPECT_EQ(ends, 4);
}

TEST_F(AnimationTest, AnAnimationSetAtTheEndOfAnotherRaisesItsOwnEvents) {
    auto& clip = open<SkeletonClip>("clip", file);
    listenTo(clip);
    clip.addEventListener(Event::PlayEnd, [&] {
        // The name check keeps "back" from restarting itself at its own end. The two ends are one
        // for each movement, which shows that a change made inside the event is not lost.
        if (clip.actionName() == "go") clip.setAnimation("back");
    });
    clip.setAnimation("go");
    step(4);
    EXPECT_EQ(ends, 2);
}

TEST_F(AnimationTest, AMovieRaisesEveryFramePassedAndRepeatsItsRange) {
    auto& movie = open<Swf>("movie", file);
    listenTo(movie);
    // A movie stands still until it is told to play.
    step(1);
    EXPECT_EQ(movie.getCurrentFrame(), 0);

    movie.setRepeat(true, 3, 7);
    // The reversed range is ignored and 3 to 7 stays in force.
    movie.setRepeat(true, 5, 3);
    movie.gotoFrame(2);
    movie.play();
    for (const double delay : {0.3, 0.1, 0.1, 0.})
        stepFrame(delay);
    // Play begins in front of the range, reaches 6 and goes on at 3, so the end of the range, 7,
    // is not shown itself. The first step of 0.3 seconds passes several frames, and each of them
    // is raised.
    EXPECT_THAT(frames, ElementsAre(2, 3, 4, 5, 6, 3, 4));

    movie.setRepeat(false);
    step(2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(movie.isRunning());
    // Without repeat the movie still stops at the last frame of its range, not at frame 9 of the
    // movement.
    EXPECT_EQ(movie.getCurrentFrame(), 6);
}

TEST_F(AnimationTest, TheLastOwnerUnloadsAnAnimationFile) {
    auto& first = open<Layer>("first");
    auto& second = open<Layer>("second");
    first.addArmatureFrame(file);
    second.addArmatureFrame(file);
    first.removeFromParent();
    // Looked up by the name of the armature, not of the file. The second layer still owns the
    // file, so the first removal must not unload it.
    EXPECT_NE(engine::ArmatureCache::getInstance().find("dot"), nullptr);
    second.removeFromParent();
    EXPECT_EQ(engine::ArmatureCache::getInstance().find("dot"), nullptr);
}

TEST_F(AnimationTest, TheLanternPlaysInEverySkinAndShade) {
    auto& night = open<LayerColor>("night", Color::fromHex(0x1b2150), Size{1080, 1920});
    night.addArmatureFrame(kLantern);
    Common::setBtnAnimation(night.node(), "Lantern", "sway", {-250, 400});
    Common::setBtnAnimation(night.node(), "Lantern", "sway", {250, 400})->setSkin("jade");
    Shader::setArmatureShader(*Common::setBtnAnimation(night.node(), "Lantern", "sway", {-250, -400}),
                              Shader::SHADER_TYPE_GRAY);
    auto& clip = open<SkeletonClip>("clip", kLantern);
    clip.setPosition(790, 800);
    clip.setAnimation("kindle");
    step(0.25);

    const Screenshot shot = capture();
    // Samples 80 to the left of the given point. The first three points lie 500 and 800 apart,
    // just like the positions of the decorations above.
    const auto paperOf = [&](float x, float y) { return shot.at({x - 80, y}); };
    // In order: the plain lantern is clearly red, the jade one clearly green, the shaded one has
    // lost its colour, and the separate clip is red again.
    EXPECT_GT(paperOf(310, 1380).r, paperOf(310, 1380).g + 50);
    EXPECT_GT(paperOf(810, 1380).g, paperOf(810, 1380).r + 50);
    EXPECT_EQ(paperOf(310, 580).r, paperOf(310, 580).b);
    EXPECT_GT(paperOf(790, 580).r, paperOf(790, 580).g + 50);
    shot.save("Animations");
}

}  // namespace
}  // namespace moonharbor::test
