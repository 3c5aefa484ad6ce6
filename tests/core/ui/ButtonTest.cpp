/*
 * Builds small layouts from JSON, touches their controls and checks clicks, looks, sounds and
 * selection events. The helpers write the layout text and open it under a root of the wanted type,
 * with the sheet that holds the pictures. The tests then find controls by name and work them by
 * touch, so hit boxes and event order are covered along with state.
 */
#include <fmt/core.h>

#include "core/ui/CheckBox.h"
#include "core/ui/Controls.h"
#include "support/ui/UiTest.h"

namespace moonharbor::test {
namespace {

using ::testing::ElementsAre;

std::string button(const char* name, const char* type, int x,
                   const char* states = R"({"source": "Tips_ok"})") {
    // Doubled braces are literal ones to fmt. The box is 200 x 100 with its lower edge at y 100,
    // so a button at x 100 has its centre at {200, 150}.
    return fmt::format(
        R"({{"name": "{}", "type": "{}", "x": {}, "y": 100, "width": 200, "height": 100, "children": [
        {{"name": "face", "type": "Image", "width": 200, "height": 100, "states": [{}]}}]}})",
        name, type, x, states);
}

struct ButtonTest : UiTest {
    Control& build(const char* type, const std::string& children) {
        const auto json = fmt::format(
            R"({{"name": "root", "type": "{}", "width": 1080, "height": 1920, "children": [{}]}})", type,
            children);
        // One side is made a std::string because comparing two char pointers would compare
        // addresses, not text.
        return type == std::string("Container")
                   ? open<Control>(skin(json), Sheets{"res/common/Tips.plist"})
                   : open<RadioButtonGroup>(skin(json), Sheets{"res/common/Tips.plist"});
    }
};

TEST_F(ButtonTest, ClicksOnlyWhenATouchBeginsAndEndsOnIt) {
    auto& root = build("Container", button("ok", "Button", 100) + "," + button("back", "Button", 400));
    auto& ok = root.child<Button>("ok");
    int clicks = 0;
    ok.addEventListener(Event::Click, [&] { ++clicks; });

    // This drag starts on "ok" and ends at {500, 150}, the middle of "back". Neither may click,
    // and the list of sounds at the end would show it if "back" did.
    drag(ok, {300, 0});
    press(centerOf(ok));
    // The pressed face grows about its centre, which stays at x 100 + 200 / 2 = 200.
    EXPECT_FLOAT_EQ(ok.face().getScale(), 1.05f);
    EXPECT_NEAR(centerOf(ok.face()).x, 200, 0.01);
    cancelTouch();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ok.getState(), State::Normal);
    EXPECT_FLOAT_EQ(ok.face().getScale(), 1);

    tap(ok);
    tap({395, 150});  // just outside "back", whose box is wider
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(sounds(), ElementsAre("res/sound/ui/btnClick.mp3", "res/sound/ui/btnClose.mp3"));
}

TEST_F(ButtonTest, TheDisabledLookIsGreyButStillClicks) {
    // The disabled look is listed first, so it has to be found by its name and not by its
    // position.
    auto& ok = build("Container", button("ok", "Button", 100, R"({"source": "Tips_okd", "state": "disable"},
        {"source": "Tips_ok", "state": "normal"})"))
                   .child<Button>("ok");
    int clicks = 0;
    ok.addEventListener(Event::Click, [&] { ++clicks; });

    ok.setState(State::Disable);
    tap(ok);
    const Color drawn = capture().at(centerOf(ok));
    // Grey means that green and blue are near red, whatever its value; the lower limit of 100
    // rules out a black pixel, which would pass as grey too.
    EXPECT_TRUE(drawn.r > 100 && isNear(drawn, {drawn.r, drawn.r, drawn.r}));
    // Setting the state changes the look and leaves the button clickable, while setEnabled(false)
    // stops clicks.
    ok.setEnabled(false);
    tap(ok);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ok.getState(), State::Disable);
}

TEST_F(ButtonTest, ARadioGroupKeepsOneChoiceAndReportsItLast) {
    auto& group =
        build("RadioButtonGroup", button("a", "RadioButton", 100) + "," + button("b", "RadioButton", 400));
    std::vector<std::string> heard;
    for (auto* radio : group.getChildrenByType<RadioButton>()) {
        radio->addEventListener(Event::Change, [&](const SelectionRecord& change) {
            heard.push_back(change.target.name + (change.target.getSelected() ? " on" : " off"));
        });
    }
    group.addEventListener(Event::Change, [&](const SelectionRecord& change) {
        heard.push_back("group " + change.target.name);
    });

    // The second tap on "b" changes nothing and is not reported. Tapping "a" tells the newly
    // chosen button first, then the one that lost the choice, and the group last, when both are
    // settled.
    for (const auto* name : {"b", "b", "a"}) {
        tap(name);
    }
    EXPECT_THAT(heard, ElementsAre("b on", "group b", "a on", "b off", "group a"));
}

TEST_F(ButtonTest, ACheckBoxTogglesAndADragBarMovesItsWindow) {
    auto& root = build("Container", R"(
        {"name": "window", "width": 600, "height": 600, "children": [
            {"name": "bar", "type": "DragBar", "y": 400, "width": 600, "height": 200},
            {"name": "box", "type": "CheckBox", "width": 100, "height": 100, "normal": {"img": "Tips_ok"}, "down": {"img": "Tips_close"}}]},
        {"name": "other", "x": 900, "children": []})");
    auto& box = root.child<CheckBox>("window.box");
    tap(box);
    EXPECT_TRUE(box.getSelected());
    // A disabled box keeps its choice, so it is still selected after the tap.
    box.enabled = false;
    tap(box);
    EXPECT_TRUE(box.getSelected());

    // The bar moves its parent and not itself. The drag also brings the window to the end of the
    // root's children, behind which "other" stood before.
    drag(root.child("window.bar"), {80, 40});
    EXPECT_EQ(root.child("window").getPosition(), (Vec2{80, 40}));
    EXPECT_EQ(root.getChildren().back()->name, "window");
}

TEST_F(ButtonTest, LayoutColoursAreBlueFirst) {
    auto& root = build(
        "Container",
        R"({"name": "text", "type": "Label", "states": [{"text": "月", "size": 48, "color": [0, 192, 255]}]})");
    // The layout's [0, 192, 255] reads as blue 0, green 192, red 255.
    EXPECT_EQ(root.child<Label>("text").getColor(), (Color{255, 192, 0}));
}

}  // namespace
}  // namespace moonharbor::test
