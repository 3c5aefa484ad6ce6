/*
 * Puts screens that the tests create by hand on the scene of a running twelve-card game and checks
 * what they show, send and save as pictures. The fixture has the game in its first scripted night
 * before a test body runs, so the screens find players and a phase to draw on. Timed screens are
 * driven by the phase length and by stepping the clock.
 */
#include "modules/room/ui/PhaseScreenTest.h"
#include "modules/room/ui/spare/DisplayFaceUI.h"
#include "modules/room/ui/spare/GameInfoUI.h"
#include "modules/room/ui/spare/GameRecordUI.h"
#include "modules/room/ui/spare/JumpRoleUI.h"
#include "modules/room/ui/spare/PlayerInfoUI.h"
#include "modules/room/ui/spare/SheriffUI.h"

namespace moonharbor::test {
namespace {

using ::testing::ElementsAre;

class SpareScreensTest : public PhaseScreenTest {
protected:
    SpareScreensTest() {
        startGame(kTwelveCards, 2);
        phase(Phase::NIGHT_BEGIN, 2, 2);
    }

    /// Most of these screens are laid out at half the design size.
    template <class T>
    static T& show(const std::shared_ptr<T>& screen) {
        // The scale is set before the screen joins the scene. The returned reference is used after
        // the caller's temporary pointer is gone, so the scene has to keep the screen alive.
        if (screen->getContentSize().width <= 540) screen->setScale(2);
        return scene().addChild(screen);
    }
};

// Runs one panel through one, four, three, two and five players without rebuilding it, so whatever
// a call leaves visible would show up in the next. The four places fill in list order: seat 1 is
// leftTop, seat 2 rightTop and seat 6 leftBottom.
TEST_F(SpareScreensTest, FacePanelShowsOneSpeakerOrThePack) {
    update({.id = id(1), .dead = DEAD_TYPE::BeVote});
    update({.id = id(2), .dead = DEAD_TYPE::BeVote, .playing = PLAYING_TYPE::LEFT_AFTER_DEATH});
    phase(Phase::ACTION, 30);
    DisplayFaceUI& panel = show(make<DisplayFaceUI>());
    panel.setPositionY(920);

    panel.showPlayer({id(6)});
    EXPECT_THAT(visibleChildren(find("posTabRole")), ElementsAre("posTabWerewolf"));
    saveScreen("DisplayFaceOne");
    panel.showPlayer({id(3)});
    EXPECT_THAT(visibleChildren(find("posTabRole")), ElementsAre());
    EXPECT_EQ(text("posTabNum"), "3");

    panel.showPlayer({id(1), id(2), id(6), id(9)});
    EXPECT_TRUE(shown("leftTop.dead") && shown("rightTop.offline") && !shown("leftBottom.mask"));
    step(10.1);
    EXPECT_EQ(text("countDownText"), "20S");
    saveScreen("DisplayFaceFour");

    panel.showPlayer({id(6), id(9), id(12)});
    saveScreen("DisplayFaceThree");
    panel.showPlayer({id(6), id(9)});
    panel.showPlayer({id(1), id(2), id(3), id(4), id(5)});
    EXPECT_THAT(visibleChildren(panel), ElementsAre("wolf3link"));
    EXPECT_FALSE(shown("bottom.posTab") || shown("bottom.faceClip"));
    // The count stood at 20S after ten seconds of the 30-second phase; a new showPlayer call
    // starts it again from the full length.
    EXPECT_EQ(text("countDownText"), "30S");
    // Stepping past the end shows that the count stops at zero and does not go negative.
    step(32);
    EXPECT_EQ(text("countDownText"), "0S");
}

TEST_F(SpareScreensTest, SheriffSignUpClosesOnAnAnswerOrWithItsPhase) {
    phase(Phase::SHERIFF_START, 8);
    // Each answer needs a screen of its own, since a tap both sends the choice and closes the
    // screen.
    for (const auto& [button, op] : {std::pair("Sheriff.join", 1), {"Sheriff.quit", 0}}) {
        show(make<SheriffUI>());
        tap(button);
        EXPECT_EQ(peer.take<CGRoomSheriffSign>().value().op, op);
        EXPECT_FALSE(shown("Sheriff"));
    }

    show(make<SheriffUI>());
    step(1.1);
    EXPECT_TRUE(isShowing("竞选警长(7s)"));
    // Three screens have been shown by now, two answered and this one, and the sound plays once
    // for each.
    EXPECT_EQ(timesPlayed("sheriff_start"), 3);
    saveScreen("Sheriff");
    // 1.1 + 7 seconds outlast the 8-second phase, so the screen closes without an answer.
    step(7);
    EXPECT_FALSE(shown("Sheriff"));
}

TEST_F(SpareScreensTest, StillPagesBuildFromTheirLayouts) {
    // Builds a bare page from a skin and its sheet: "hunterOp" and "HunterOp" give
    // res/room/hunterOp/HunterOpSkin and res/room/hunterOp/HunterOp.plist.
    const auto layout = [](const std::string& folder, const std::string& root) {
        const std::string stem = "res/room/" + folder + "/" + root;
        return make<Control>(stem + "Skin", Sheets{stem + ".plist"});
    };
    const std::pair<std::string, ControlPtr> pages[] = {{"GameInfo", make<GameInfoUI>()},
                                                        {"GameRecord", make<GameRecordUI>()},
                                                        {"JumpRole", make<JumpRoleUI>()},
                                                        {"PlayerInfo", make<PlayerInfoUI>()},
                                                        {"HunterOp", layout("hunterOp", "HunterOp")},
                                                        {"SeerResult", layout("seerResult", "SeerResult")},
                                                        {"VoteRecord", layout("voteRecord", "VoteRecord")}};
    for (const auto& [name, page] : pages) {
        show(page);
        // The record arrives while each page is up, so pages with no use for it must also stand
        // it.
        send(GCRoomRecord{.list = {"day 1"}});
        EXPECT_EQ(shown(name), page.get());
        saveScreen("Spare" + name);
        // Without this the next picture would show the earlier pages too.
        page->removeFromParent();
    }
}

}  // namespace

}  // namespace moonharbor::test
