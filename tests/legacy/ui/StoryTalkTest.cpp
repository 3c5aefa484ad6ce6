/*
 * Follows dialogue lines as they are typed out, from a speaker's entrance to the finished,
 * formatted text. setStoryTalk() starts a line, hasTalking() tells whether it is still under way,
 * and showTalkDirect() completes it at once. The tests step time in small amounts between these
 * calls, so their numbers rest on the typing pace.
 */
#include "legacy/ui/StoryTalkUI.h"
#include "support/legacy/LegacyTest.h"

namespace moonharbor::test {
namespace {

using namespace legacy;
using enum StoryTalkUI::Side;
using ::testing::ElementsAre;

class StoryTalk : public LegacyTest {
protected:
    // The members below are looked up in talk, so it has to stay declared before them.
    StoryTalkUI& talk = showEmptyScene().addChild(make<StoryTalkUI>());
    Sprite& left = talk.child<Sprite>("left");
    Sprite& right = talk.child<Sprite>("right");
    DisplayObject& box = talk.child<DisplayObject>("talkBg");
    Label& typed = talk.child<Label>("desTxt");

    void finishLine() {
        waitUntil([&] { return !talk.hasTalking(); });
    }
};

TEST_F(StoryTalk, ALineTypesItselfAndThenTakesItsForm) {
    // A new face brings an entrance: the portrait starts beyond the left edge and the box below
    // the bottom, and both slide to 0.
    talk.setStoryTalk("好", "Reed", DIR_LEFT);
    EXPECT_TRUE(talk.hasTalking());
    EXPECT_LT(left.getPositionX(), 0);
    EXPECT_LT(box.getPositionY(), 0);
    EXPECT_FALSE(right.isVisible());
    step(0.15);
    EXPECT_FALSE(talk.hasTalking());
    EXPECT_EQ(box.getPositionY(), 0);
    EXPECT_FLOAT_EQ(left.getScale(), 0.6f);

    // With the speaker already in place there is no entrance, so the first character is there at
    // once. Tags take no typing time; only "Hi!" is counted.
    talk.setStoryTalk("<font size='24' color='255,0,0'>Hi</font>!", "Reed", DIR_LEFT);
    EXPECT_THAT(texts(), ElementsAre("H"));
    step(0.09);
    EXPECT_THAT(texts(), ElementsAre("Hi"));
    EXPECT_FLOAT_EQ(typed.getPositionX(), left.getContentSize().width * 0.6f + 2);
    step(0.07);
    // While typing there is one text; once the line is complete it splits by format into "Hi" and
    // "!".
    EXPECT_THAT(texts(), ElementsAre("Hi", "!"));
    EXPECT_FALSE(talk.hasTalking());

    // An entity counts as one character and a break as none: after 0.16 seconds "<", "月" and "&"
    // are out and the full stop is still to come.
    talk.setStoryTalk("&lt;月<br></br>&amp;。", "Reed", DIR_LEFT);
    step(0.16);
    EXPECT_THAT(texts(), ElementsAre("<月&"));
}

TEST_F(StoryTalk, ThePartnerGreysAndLeavesWithTheNextNewFace) {
    talk.setStoryTalk("灯塔怎么灭了？", "Reed", DIR_LEFT);
    finishLine();
    talk.setStoryTalk(
        "星星告诉我，<font size='24' color='255,221,133'>雾里的东西</font>今晚就会靠岸。<br></br>"
        "快去叫醒大家，我们在码头会合！",
        "Stella", DIR_RIGHT);
    finishLine();
    // The listener shrinks to 0.8 of the speaker's size, 0.6 * 0.8 = 0.48, and is tinted grey.
    EXPECT_FLOAT_EQ(left.getScale(), 0.48f);
    EXPECT_EQ(left.node().getColor(), (Color{128, 128, 128}));
    EXPECT_EQ(right.getPosition(), (Vec2{1080, 0}));
    saveScreen("StoryTalk");

    const auto stella = right.getTexture();
    talk.setStoryTalk("我来守门。", "Bram", DIR_RIGHT, 0.5f);
    // Bram replaces Stella on the right, and the greyed partner on the left goes with her, but not
    // at once: 0.05 seconds in, it is still visible.
    step(0.05);
    EXPECT_TRUE(left.isVisible());
    finishLine();
    EXPECT_FALSE(left.isVisible());
    EXPECT_NE(right.getTexture(), stella);
    EXPECT_FLOAT_EQ(right.getScale(), 0.5f);
}

TEST_F(StoryTalk, ALineCanBeCompletedAtAnyMoment) {
    // While the first speaker enters, while one leaves for another, and while typing.
    for (const auto& [icon, wait] :
         {std::pair{"Reed", 0.03}, {"Bram", 0.03}, {"Bram", 0.2}, {"Nobody", 0.3}}) {
        talk.setStoryTalk("今晚的月亮真圆啊", icon, DIR_LEFT);
        step(wait);
        talk.showTalkDirect();
        // Checked right away and again 0.3 seconds later, so that a leftover movement or typing
        // step would be caught changing the completed line.
        for (const double later : {0., 0.3}) {
            step(later);
            EXPECT_FALSE(talk.hasTalking());
            EXPECT_THAT(texts(), ElementsAre("今晚的月亮真圆啊"));
            EXPECT_EQ(left.getPosition(), Vec2{});
            EXPECT_EQ(left.node().getOpacity(), 255);
            EXPECT_EQ(box.getPositionY(), 0);
        }
    }
}

TEST_F(StoryTalk, ANewLineInterruptsTheOneThatIsTyping) {
    talk.setStoryTalk("一二三四五六七八", "Reed", DIR_LEFT);
    step(0.3);
    talk.setStoryTalk("甲乙丙丁", "Reed", DIR_LEFT);
    // Two characters in 0.09 seconds is the normal pace, so the interrupted line must neither
    // leave text behind nor add steps of its own.
    step(0.09);
    EXPECT_THAT(texts(), ElementsAre("甲乙"));
}

}  // namespace
}  // namespace moonharbor::test
