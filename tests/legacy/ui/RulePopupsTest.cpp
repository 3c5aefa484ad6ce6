/*
 * Drives the two rule popups through the test harness and reads back what shows. One popup is
 * asked for by path and cast, the other by its class; both then take a rule id or raw text. The
 * scroll tests measure where the body rests after a drag, so they depend on simulated time being
 * stepped between gesture and reading.
 */
#include "legacy/config/RuleConfig.h"
#include "legacy/ui/RuleScrollUI.h"
#include "legacy/ui/RuleUI.h"
#include "support/legacy/LegacyTest.h"

namespace moonharbor::test {
namespace {

using namespace legacy;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class RulePopups : public LegacyTest {
protected:
    RulePopups() { showEmptyScene(); }

    /// Where the body comes to rest after a drag.
    float dragBody(float dy) {
        auto& view = find<ScrollView>("descView");
        drag(view, {0, dy});
        // The drag can leave the body in motion, so 1.2 seconds pass before its position is read;
        // an earlier reading would catch it on the way.
        step(1.2);
        return view.moveNode()->getPositionY();
    }
};

TEST_F(RulePopups, ARuleShowsFormattedUntilPlainTextReplacesIt) {
    auto& ui = dynamic_cast<RuleUI&>(*game.screens.addUI("src/ui/RuleUI"));
    ui.setId(RuleUI::Arena);
    // An id without a rule throws, and the title checked next is still that of Arena: the failed
    // call leaves the popup as it was.
    EXPECT_THAT([&] { ui.setId(99); }, ThrowsMessage<std::exception>(HasSubstr("lost conf==>99")));
    EXPECT_EQ(find<Label>("titleLabel").getString(), "竞技场规则");
    EXPECT_TRUE(shown("myRich"));
    EXPECT_FALSE(shown("contentLabel") || shown("descView"));
    saveScreen("Rule");

    // Markup and a percent sign go in together, and the label must give back the identical string,
    // so plain content is neither parsed nor used as a format.
    ui.setContent("<p>100%d</p>");
    EXPECT_FALSE(shown("myRich"));
    EXPECT_EQ(find<Label>("contentLabel").getString(), "<p>100%d</p>");
    EXPECT_EQ(find<Label>("contentLabel").getDimensions(), (Size{537, 0}));

    tap("close1");
    EXPECT_FALSE(shown("Rule"));
}

TEST_F(RulePopups, OnlyALongBodyScrolls) {
    auto& ui = open<RuleScrollUI>();
    ui.setId(RuleScrollUI::Crazy);
    const auto& view = find<ScrollView>("descView");
    const float rest = view.getContentSize().height - 8;
    EXPECT_NEAR(dragBody(120), rest, 0.5);

    ui.setId(RuleScrollUI::WorldBoss);
    EXPECT_FALSE(isShowing("七天"));
    saveScreen("RuleScroll");
    // One drag of 170 need not reach the end of the long body, so two go up before the end is
    // checked and two go down before the start is.
    dragBody(170);
    EXPECT_NEAR(dragBody(170), view.moveNode()->getContentSize().height, 0.5);
    dragBody(-170);
    EXPECT_NEAR(dragBody(-170), rest, 0.5);
}

TEST_F(RulePopups, PlainTextHidesTheScrollingBodyUntilTheNextOne) {
    auto& ui = open<RuleScrollUI>();
    ui.setContent("first", true);
    ui.setContent("plain");
    EXPECT_TRUE(isShowing("plain"));
    EXPECT_FALSE(isShowing("first"));

    ui.setContent("second", true);
    EXPECT_TRUE(isShowing("second"));
    EXPECT_FALSE(isShowing("plain") || isShowing("first"));
}

TEST_F(RulePopups, EveryNamedRuleHasAText) {
    // Walks the ids as plain integers with both ends included, so a gap in the numbering between
    // them would fail here too.
    for (int id = RulePopup::Trial; id <= RuleScrollUI::GuildBoss; ++id) {
        EXPECT_NE(RuleConfig::find(id), nullptr) << id;
    }
}

}  // namespace
}  // namespace moonharbor::test
