/*
 * Checks how the root screen is placed for several window shapes, and which outward hooks the
 * stage calls for taps and keys. Both tests run a table of cases against one stage, so each case
 * starts from what the one before left behind.
 */
#include "core/base/BaseSceneUI.h"
#include "support/ui/UiTest.h"

namespace moonharbor::test {
namespace {

using StageTest = UiTest;

TEST_F(StageTest, TheRootScreenStaysCentredAsTheWindowChangesShape) {
    auto& ui =
        scene().setUI(make<BaseSceneUI>(skin(R"({"name": "Root", "width": 1080, "height": 1920, "children": [
        {"name": "panel", "children": [{"name": "game", "children": []}]}]})")));
    EXPECT_EQ(&ui.child("game"), &ui.child("panel.game"));

    // The layout is 1080 x 1920. A 768 x 1024 window scaled to that height is 1440 wide, so x is
    // (1440 - 1080) / 2 = 180; a 1080 x 2340 one is 886.15 wide, which gives -96.92. In each row
    // uiLeft is half of x.
    const struct {
        Size frame;
        float x, uiBottom, uiLeft;
    } cases[] = {
        {{720, 1280}, 0, 80, 0}, {{768, 1024}, 180, 0, 90}, {{1080, 2340}, -96.92f, 123.08f, -48.46f}};
    for (const auto& [frame, x, uiBottom, uiLeft] : cases) {
        engine::Director::getInstance().setFrameSize(frame);
        EXPECT_NEAR(ui.getPositionX(), x, 0.01);
        EXPECT_NEAR(stage().uiBottom(), uiBottom, 0.01);
        EXPECT_NEAR(stage().uiLeft(), uiLeft, 0.01);
    }
}

TEST_F(StageTest, KeysAndReleasesCallUpwardOnlyWhereTheyShould) {
    std::string calls;
    stage().hooks.exit = [&] { calls += "exit "; };
    stage().hooks.triggerReLogin = [&] { calls += "relogin "; };
    stage().hooks.restartGame = [&] { calls += "restart "; };

    const std::tuple<const char*, bool, const char*> cases[] = {
        {"login", false, ""}, {"room", true, "relogin restart "}, {"main", false, "relogin exit "}};
    for (const auto& [name, debug, expected] : cases) {
        // The hooks are set once and append to one string, so it is emptied before each scene.
        calls.clear();
        Config::getInstance().Debug = debug;
        stage().replaceScene(make<Scene>(name));
        tap({10, 10});
        pressKey(engine::Key::Escape);
        pressKey(engine::Key::R);
        EXPECT_EQ(calls, expected) << name;
    }
}

}  // namespace
}  // namespace moonharbor::test
