/*
 * Checks a mask that plays a conversation over the scene and holds a fight still meanwhile.
 * startFight() sets up a fight whose FightUI logs stops, starts and touches, and addMask() lays
 * the mask over the current scene's UI. The log then tells whether the countdown was paused and
 * resumed, and whether a tap got through.
 */
#include "legacy/ports/Fight.h"
#include "legacy/ui/Mask.h"
#include "support/legacy/LegacyTest.h"

namespace moonharbor::legacy {
namespace {

using testing::ElementsAre;

constexpr Vec2 kAnywhere{540, 1000};

struct FightUI : Control, FightCountdown {
    FightUI() : Control(shareSkin({.name = "FightUI", .width = 1080, .height = 1920})) {}

    void stopCD() override { log.push_back("stop"); }
    void startCD() override { log.push_back("start"); }

    std::vector<std::string> log;
};

class MaskTest : public test::LegacyTest {
protected:
    void startFight() {
        fight = make<FightScene>(FightControl{});
        ui = &fight->setUI(make<FightUI>());
        // Any touch that reaches the fight's UI adds an entry, so a log without "touched" proves
        // that the mask kept the taps to itself.
        ui->addEventListener(Event::TouchEvent, [this] { ui->log.push_back("touched"); });
        stage().replaceScene(fight);
    }

    Mask& addMask() { return scene().getUI().addChild(make<Mask>()); }

    std::vector<Talk> talks{{"起雾了，灯塔的光怎么灭了？", "Reed"},
                            {"别慌，跟紧我，我们去看看。", "Bram", StoryTalkUI::DIR_RIGHT}};
    std::shared_ptr<FightScene> fight;
    FightUI* ui = nullptr;
};

TEST_F(MaskTest, AFightWaitsWhileTapsWorkThroughTheConversation) {
    startFight();
    addMask().setStoryTalkList(talks);
    // The mask must work from its own copy of the lines.
    talks.clear();
    EXPECT_EQ(fight->getAiState(), Ai::AI_STATE_NONE);
    // Each line needs two taps, one to complete the text and one to go on. Two lines therefore
    // take four, with hasTalking() true before taps 0 and 2.
    for (int taps = 0; taps < 4; ++taps) {
        ASSERT_TRUE(shown("Mask"));
        EXPECT_EQ(find("Mask").getChildByType<StoryTalkUI>()->hasTalking(), taps % 2 == 0);
        tap(kAnywhere);
    }
    EXPECT_FALSE(shown("Mask"));
    EXPECT_EQ(fight->getAiState(), Ai::AI_STATE_HIT);
    EXPECT_THAT(ui->log, ElementsAre("stop", "start"));
}

TEST_F(MaskTest, AnEmptyConversationResumesEvenAFightThatItDidNotPause) {
    startFight();
    // With no lines the mask leaves at once. The log has a start without a stop before it.
    addMask().setStoryTalkList({}, true);
    EXPECT_FALSE(shown("Mask"));
    EXPECT_THAT(ui->log, ElementsAre("start"));
}

TEST_F(MaskTest, WorksOutsideAFightAndStaysUntilItHasAConversation) {
    showEmptyScene();
    Mask& mask = addMask();
    mask.setStoryTalk(talks.front());
    // Enough time for the text to finish, so a single tap would be the one that goes on. The mask
    // stays even so, because setStoryTalk() gives it no list to come to the end of.
    step(4);
    tap(kAnywhere);
    ASSERT_TRUE(shown("Mask"));

    mask.setStoryTalkList({talks.back()});
    step(4);
    saveScreen("GuideMask");
    tap(kAnywhere);
    EXPECT_FALSE(shown("Mask"));
}

}  // namespace
}  // namespace moonharbor::legacy
