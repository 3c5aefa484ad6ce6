/*
 * Plays a small armature, written to a temporary file, and checks bone positions, displays and the
 * order of its events. The fixture loads the file, puts the node into the scene and lets both
 * handlers append to one list, so frame events and movement ends can be compared as a single
 * sequence. Other tests feed the cache broken files and asynchronous loads.
 */
#include "engine/SceneFixture.h"
#include "engine/scene/SpriteNode.h"
#include "engine/skeleton/ArmatureNode.h"

namespace moonharbor::test {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Ten frames at 10 a second make each movement last one second. The hand hangs 100 from the upper
// bone, so its x in the world is 100 more than that bone's while nothing is rotated.
constexpr const char* kArm = R"({"armatures": [{"name": "arm", "frameRate": 10,
    "bones": [{"name": "upper"}, {"name": "hand", "parent": "upper", "x": 100}],
    "movements": [
      {"name": "reach", "frames": 10, "events": [{"frame": 0, "name": "start"}, {"frame": 4, "name": "half"}],
       "tracks": {"upper": [{"frame": 0, "x": 0}, {"frame": 10, "x": 100}],
                  "hand": [{"frame": 0, "display": 0}, {"frame": 5, "display": 1}]}},
      {"name": "hang", "frames": 10, "loop": true, "transition": 4,
       "tracks": {"upper": [{"frame": 0, "rotation": 90}]}}]}]})";

class ArmatureTest : public SceneFixture {
protected:
    ArmatureTest() {
        cache.addArmatureFileInfo(file);
        arm = put<ArmatureNode>(scene(), {}, "arm");
        arm->setFrameEventHandler([this](const std::string& name) { events.push_back(name); });
        arm->setMovementHandler([this](MovementEvent event) {
            events.emplace_back(event == MovementEvent::Complete ? "end" : "loop");
        });
    }

    Vec2 hand() const { return arm->getBone("hand").convertToWorldSpace({}); }

    ArmatureCache& cache = ArmatureCache::getInstance();
    std::string file = tempDir().write("arm.json", kArm);
    std::shared_ptr<ArmatureNode> arm;
    std::vector<std::string> events;
};

TEST_F(ArmatureTest, AMovementFollowsItsKeysSpeedAndPausesAndEndsOnce) {
    // The node must go on playing after its file has left the cache.
    cache.removeArmatureFileInfo(file);
    arm->playWithIndex(0);
    step(0.25);
    // 0.25 s is frame 2.5, which puts the upper bone at 25 and the hand at 125.
    EXPECT_NEAR(hand().x, 125, 0.01);
    arm->pause();
    step(1);
    arm->resume();
    arm->setSpeedScale(2);
    step(0.25);
    // The paused second adds nothing; 0.25 s at double speed adds 5 frames to 2.5, and 7.5 is
    // reported as 7.
    EXPECT_EQ(arm->getCurrentFrame(), 7);
    step(2);
    EXPECT_NEAR(hand().x, 200, 0.01);
    EXPECT_FALSE(arm->isPlaying());
    EXPECT_THAT(events, ElementsAre("start", "half", "end"));
}

TEST_F(ArmatureTest, LoopsAndTransitionsComeFromTheDataUnlessGiven) {
    arm->play("reach", {.loop = true});
    step(1.5);
    EXPECT_THAT(events, ElementsAre("start", "half", "loop", "start", "half"));
    arm->play("hang");
    // The transition takes 4 frames, 0.4 s, so this is halfway: rotation from 0 to 90 is at 45,
    // and x from 50, where the loop was left, to 0 is at 25.
    step(0.2);
    EXPECT_NEAR(arm->getBone("upper").getRotation(), 45, 0.01);
    EXPECT_NEAR(arm->getBone("upper").getPosition().x, 25, 0.01);
    step(2);
    EXPECT_TRUE(arm->isPlaying());
    EXPECT_NEAR(hand().y, -100, 0.01);
    // With no transition the first pose holds at once, before any frame is stepped.
    arm->play("reach", {.transition = 0});
    EXPECT_EQ(hand(), (Vec2{100, 0}));
}

TEST_F(ArmatureTest, KeysSwitchBetweenReplacedDisplays) {
    arm->setPosition({0, 100});
    arm->setBoneDisplay("hand", 1, std::make_shared<SpriteNode>(picture(40, kBlue)));
    arm->setBoneDisplay("hand", 1, std::make_shared<SpriteNode>(picture(20, kGreen)));
    arm->play("reach");
    // At frame 0 the hand uses display 0, which was never set, so nothing is drawn.
    EXPECT_EQ(capture().stats.drawCalls, 0);
    arm->gotoAndPause(5);
    const Screenshot shot = capture();
    EXPECT_THAT(shot.at({150, 100}), Looks(kGreen));
    // At frame 5 the hand is at x = 150. The green picture reaches 160, while the blue one it
    // replaced would have reached 170 and covered this point.
    EXPECT_THAT(shot.at({165, 100}), Looks(kBlack));
}

TEST_F(ArmatureTest, TheCompletionHandlerMayDestroyTheNode) {
    arm->setMovementHandler([](MovementEvent) { replaceScene(); });
    arm->play("reach");
    // Gives up the fixture's own pointer, so that replacing the scene inside the handler can
    // destroy the node while it is still reporting its end.
    const std::weak_ptr<Node> watched = std::exchange(arm, nullptr);
    step(1.1);
    EXPECT_TRUE(watched.expired());
}

TEST_F(ArmatureTest, MalformedFilesAreErrorsWithTheirName) {
    // Each pair swaps the first match in the sound text for a fault: a cut-off end, a bone that is
    // its own parent, no frames, a negative frame, text for a number, an armature inside itself
    // and an unknown picture.
    const std::pair<std::string, std::string> faults[] = {
        {"]}}]}]}", ""},
        {R"("parent": "upper")", R"("parent": "hand")"},
        {R"("frames": 10)", R"("frames": 0)"},
        {R"("frame": 5)", R"("frame": -5)"},
        {R"("x": 100)", R"("x": "far")"},
        {R"("x": 100)", R"("displays": [{"armature": "arm"}])"},
        {R"("x": 100)", R"("displays": [{"frame": "nowhere"}])"},
    };
    for (const auto& [sound, faulty] : faults) {
        std::string text = kArm;
        // The searched text must occur in kArm: otherwise find() gives npos and replace() throws
        // out of the test.
        const std::string bad =
            tempDir().write("bad.json", text.replace(text.find(sound), sound.size(), faulty));
        EXPECT_THAT([&] { cache.addArmatureFileInfo(bad); },
                    ThrowsMessage<ContractError>(HasSubstr("bad.json")))
            << faulty;
    }
    EXPECT_THAT([&] { arm->play("wave"); }, ThrowsMessage<ContractError>(HasSubstr("wave")));
}

TEST_F(ArmatureTest, AsynchronousLoadsAnswerOnALaterFrameEvenWhenTheyFail) {
    std::vector<bool> answers;
    for (const char* path : {"res/common/effect/Lantern.json", "res/none.json"}) {
        cache.addArmatureFileInfoAsync(path, [&](bool loaded) { answers.push_back(loaded); });
    }
    // Nothing is in the cache until a frame has passed, and then both callbacks have answered in
    // the order of the requests.
    EXPECT_EQ(cache.find("Lantern"), nullptr);
    stepFrame();
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("res/none.json")));
    EXPECT_NE(cache.find("Lantern"), nullptr);
    EXPECT_FALSE(SpriteFrameCache::getInstance().isLoaded("res/common/effect/Lantern.plist"));
}

}  // namespace
}  // namespace moonharbor::test
