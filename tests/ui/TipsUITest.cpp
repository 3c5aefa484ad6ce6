/*
 * Dialogs and wait overlays are opened over a full-screen control that counts the taps reaching
 * it, which must stay at zero. The dialog tests collect answers through `listen` and compare them
 * with the button pressed. The overlay test moves the stage's clock by hand and records which
 * packets time out, and in what order.
 */
#include <functional>

#include "core/utils/Widgets.h"
#include "support/ui/ServerTexts.h"
#include "support/ui/UiTest.h"
#include "ui/TipsUI.h"
#include "ui/WaittingUI.h"

namespace moonharbor::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct DialogTest : UiTest {
    DialogTest() {
        scene().setUI(Common::createControl("Root", 1080, 1920));
        scene()
            .getUI()
            .addChild(Common::createControl("below", 1080, 1920))
            .addEventListener(Event::Released, [this] { ++tapsBelow; });
    }

    void listen(TipsUI& dialog) {
        dialog.addEventListener(Event::Confirm,
                                [this](const ConfirmRecord& answer) { answers.push_back(answer.etype); });
    }

    int tapsBelow = 0;
    std::vector<Event::Answer> answers;
};

TEST_F(DialogTest, BlocksTheScreenAnswersOnceAndGoes) {
    // The next `showTips` takes this dialog's place, and its listener must then stay silent.
    TipsUI::showTips("first").addEventListener(Event::Confirm,
                                               [] { ADD_FAILURE() << "a replaced dialog answered"; });
    listen(TipsUI::showTips("确定退出游戏?"));
    saveScreen("Tips");
    // A tap in the corner, away from the buttons, neither answers nor falls through.
    tap({20, 20});
    tap("no");

    listen(TipsUI::showTopTipsOnlyConfirm("网络不太好哦,请检查后重试"));
    saveScreen("TipsConfirm");
    const Vec2 confirm = centerOf(find("confirm"));
    // The second argument is the way to go, not the target: a button at (540, 1100) needs (520,
    // 1080) from here.
    drag({20, 20}, confirm - Vec2{20, 20});  // a release over the button is enough

    EXPECT_THAT(answers, ElementsAre(Event::Confirm_no, Event::Confirm_known));
    // Two answers, yet one sound.
    EXPECT_THAT(sounds(), ElementsAre("res/sound/ui/btnClick.mp3"));
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_EQ(tapsBelow, 0);
}

TEST_F(DialogTest, AServersTextLiesInsideTheDialogAboveItsButtonsWhichAnswerATap) {
    struct Kind {
        std::function<TipsUI&(std::string_view)> show;
        std::vector<std::pair<const char*, Event::Answer>> buttons;
    };
    const std::pair yes{"yes", Event::Confirm_yes};
    const std::pair no{"no", Event::Confirm_no};
    const std::pair known{"confirm", Event::Confirm_known};
    const Kind kinds[] = {
        {[](std::string_view text) -> TipsUI& { return TipsUI::showTipsOnlyConfirm(text); }, {known}},
        {[](std::string_view text) -> TipsUI& { return TipsUI::showTips(text); }, {yes, no}},
        {TipsUI::showTopTips, {yes, no}},
        {TipsUI::showTopTipsOnlyConfirm, {known}},
    };
    for (const auto& [name, text] : kServerTexts) {
        for (const Kind& kind : kinds) {
            // An answer closes the dialog, so each button gets a fresh one.
            for (const auto& [button, answer] : kind.buttons) {
                TipsUI& dialog = kind.show(text);
                listen(dialog);
                // `kinds` decays to its first element, so one kind of dialog is pictured for each
                // text.
                if (&kind == kinds) saveScreen("Tips" + name);

                expectFitted(dialog, "tipBg", kTipsPanelBand, dialog.txtneirong, name);

                tap(button);
                EXPECT_THAT(answers, ElementsAre(answer)) << name << " " << button;
                // Otherwise the next `ElementsAre` would still see this answer.
                answers.clear();
            }
        }
    }
    EXPECT_EQ(tapsBelow, 0);
}

TEST_F(DialogTest, EachWaitOverlayTimesOutByItselfUnlessItWentFirst) {
    std::vector<int> timedOut;
    const auto wait = [&](int packet, double seconds) {
        WaittingUI::create(packet, seconds)
            .addEventListener(WaittingUI::Timeout, [&](const WaittingUI::TimeoutRecord& record) {
                timedOut.push_back(record.packetId);
            });
    };
    wait(1, 1);
    saveScreen("Waitting");
    // Takes the place of the first overlay for packet 1. Were both kept, the record would read 1,
    // 2, 1 and not 2, 1.
    wait(1, 3);
    wait(2, 2);
    wait(3, 1);
    wait(4, 9);
    WaittingUI::remove(3);
    tap({20, 20});
    step(4);
    // Packet 4 still has five seconds to go here; it leaves with its scene, and the nine seconds
    // that follow bring no timeout.
    stage().replaceScene(make<Scene>("next"));
    step(9);
    EXPECT_THAT(timedOut, ElementsAre(2, 1));
    EXPECT_EQ(tapsBelow, 0);
}

}  // namespace
}  // namespace moonharbor::test
