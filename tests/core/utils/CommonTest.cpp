/*
 * Checks the shared helpers for text, numbers, queues and on-screen messages, mostly through their
 * edge cases. The plain TEST groups call functions directly and need no screen. The CommonTest
 * group opens controls, moves the clock with step() and looks at what is still shown.
 */
#include "core/utils/Common.h"
#include "core/utils/Decorations.h"
#include "core/utils/Numbers.h"
#include "core/utils/Queue.h"
#include "support/ui/UiTest.h"

namespace moonharbor::test {
namespace {

using namespace Common;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A newline is encoded as CR LF and comes back as a bare newline, while a percent sign without two
// hex digits after it stays as it is.
TEST(Text, EncodesAndDecodesForms) {
    for (const auto& [plain, encoded] :
         {std::pair{"a b\nc", "a+b%0D%0Ac"}, {"-_.~+", "-_.~%2B"}, {"x=1&你", "x%3D1%26%E4%BD%A0"}}) {
        EXPECT_EQ(urlEncode(plain), encoded);
        EXPECT_EQ(urlDecode(encoded), plain);
    }
    EXPECT_EQ(urlDecode("100%zz%4"), "100%zz%4");
}

TEST(Text, SplitsAndMeasures) {
    EXPECT_THAT(utf2tb("a月😀\xE4"), ElementsAre("a", "月", "😀", "\xE4"));
    EXPECT_EQ(utf8LenBy1Word2Letter("ab月"), 4);
    // The two splitters differ in more than the case of their names: Split keeps an empty last
    // part, split drops it but keeps empty parts in the middle.
    EXPECT_THAT(Split("红、蓝、", "、"), ElementsAre("红", "蓝", ""));
    EXPECT_THAT(Split("红、蓝、绿", "、", 1), ElementsAre("红"));
    EXPECT_THAT(split("a,,b,", ','), ElementsAre("a", "", "b"));
    EXPECT_THAT(split("", ','), IsEmpty());
    // The inserted "%s" is not scanned again; otherwise the 3 would land in it.
    EXPECT_EQ(replaceRegTag("%s got %d %s", {"%s", 3, "x"}), "%s got 3 x");
    EXPECT_TRUE(checkRolename("月汐"));
    EXPECT_FALSE(checkRolename("a b") || checkRolename("[ab]") || checkRolename("a"));
}

// Width counts 2 for a wide character or an emoji and 1 for a plain letter, so 月汐 with eight
// letters gives 4 + 8 = 12.
TEST(Text, MeasuresANameByWhatAReaderSeesAsOneCharacter) {
    const std::pair<const char*, int> widths[]{
        {"", 0},
        {"一二三四五六", 12},
        {"abcdefghijkl", 12},
        {"月汐abcdefgh", 12},
        {"👨‍👩‍👧", 2},  // a family of five characters
        {"🇨🇳🇯🇵🇺🇸", 6},              // three flags of two characters each
        {"e\u0301", 2},             // a letter and its mark
        {"1\uFE0F\u20E3a", 3},      // a keycap is an emoji, not a digit
        {"\xE4z", 3},               // a cut character shows as one replacement
    };
    for (const auto& [name, width] : widths)
        EXPECT_EQ(utf8LenBy1Word2Letter(name), width) << name;
}

TEST(Numbers, RoundPadAndMix) {
    // Rounds down, where the built-in division would give -3.
    EXPECT_EQ(Div(-7, 2), -4);
    // The parts are "0005", "123" and "-5": a longer number is not cut and a negative one is not
    // padded.
    EXPECT_EQ(numberToString(5, 4) + numberToString(123, 2) + numberToString(-5, 4), "0005123-5");
    EXPECT_THROW(numberToString(1, 9), ContractError);
    for (const int value : {0, 10, 907, 1234567890}) {
        EXPECT_EQ(demixVal(mixVal(value)), value);
    }
    const TimerRecord held{.maxTimes = -12};
    // A negative maximum of -12 with 9 used leaves 12 - 9 = 3.
    EXPECT_EQ(getTouchUseCount(&held, 9), 3);
    EXPECT_EQ(newEnum({"a", "b"}, 4)["b"], 5);
    EXPECT_THROW(newEnum({"a"})["c"], ContractError);
}

TEST(Queue, PoppingAnEmptyQueueLosesNothing) {
    auto queue = newQueue<int>();
    queue.pop();
    EXPECT_TRUE(queue.empty());
    queue.push(4);
    EXPECT_EQ(*queue.front(), 4);
}

using CommonTest = UiTest;

TEST_F(CommonTest, ToastsShowOutsideTextUnchangedAndLeaveOnTheirOwnTime) {
    // Text passed as a std::string is shown without being read as a format, so its percent signs
    // survive.
    showMsg(std::string("100%s %d"));
    step(1);
    showRoomMsg("成功守卫[%d]号玩家 %s%%", 3, "%d");
    EXPECT_THAT(toasts(), ElementsAre("100%s %d", "成功守卫[3]号玩家 %d%"));
    EXPECT_THAT(sounds(), ElementsAre("res/sound/room/guard_sound"));
    // The first toast is now 2.3 s old and gone, the second 1.3 s old and still there.
    step(1.3);
    EXPECT_EQ(toasts().size(), 1u);
    step(1);
    EXPECT_THAT(toasts(), IsEmpty());

    showMsg("网络不太好哦，这条很长很长的消息放不进一行，所以它会自己换行");
    saveScreen("Toast");
}

TEST_F(CommonTest, OnlyATouchWhollyOutsideClosesAPopUp) {
    struct PopUp : Control {
        using Control::Control;
        bool touch(TouchRecord& record) override { return outSideTouch(*this, record); }
    };
    open<PopUp>(skin(R"({"name": "pop", "width": 1080, "height": 1920, "children": [
        {"name": "panel", "width": 400, "height": 400, "children": []}]})"));
    // The second argument is an offset. This drag starts on the panel and ends outside, the next
    // does the reverse, and neither may close the pop-up.
    drag({200, 200}, {600, 0});
    drag({800, 200}, {-600, 0});
    EXPECT_TRUE(shown("pop"));
    drag({800, 200}, {0, 600});
    EXPECT_FALSE(shown("pop"));
}

TEST_F(CommonTest, ACountUpSpeedsUpAndStopsAtItsMaximum) {
    auto& label = open<Label>(labelSkin("count", "", 30));
    addNumAction(label, 12, "+", "!");
    step(0.16);
    EXPECT_EQ(label.getString(), "+6!");
    step(1);
    EXPECT_EQ(label.getString(), "+12!");
    EXPECT_EQ(label.numberOfRunningActions(), 0);
}

// The draws are random, so many are needed to meet the long combinations; 12 is the width limit
// for a name.
TEST_F(CommonTest, RandomNicknamesFitTheNameField) {
    for (int draw = 0; draw < 3000; ++draw) {
        const auto name = randomRoleName();
        ASSERT_LE(utf8LenBy1Word2Letter(name), 12) << name;
    }
}

}  // namespace
}  // namespace moonharbor::test
