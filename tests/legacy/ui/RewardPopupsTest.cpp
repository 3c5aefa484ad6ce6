/*
 * Covers the popup for received rewards, its ten-draw variant and the screen that lists the
 * results of a sweep. RewardTips::show() builds a popup from a group of items and returns it, or
 * returns the open one if there is one already. WipeRewardUI is filled through refreshReward(),
 * one row per replay. Tests step time between checks, since buttons and guide entries come later
 * than the popup itself.
 */
#include "core/ui/List.h"
#include "core/ui/Progress.h"
#include "core/utils/Widgets.h"
#include "legacy/ui/RewardTips.h"
#include "legacy/ui/WipeRewardUI.h"
#include "support/legacy/LegacyTest.h"

namespace moonharbor::test {
namespace {

using namespace legacy;
using namespace GuideDefine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RewardPopups : public LegacyTest {
protected:
    RewardPopups() { showEmptyScene(); }

    static RewardGroup itemsFrom1001(int count) {
        RewardGroup group;
        for (int i = 0; i < count; ++i) {
            // The counts run 2, 5, 8, 11, so each item can be told apart by its number; the fourth
            // shows 11.
            group.push_back({1001 + i, 3 * i + 2, "每日签到奖励"});
        }
        return group;
    }

    static int shownCells(const Control& row) {
        int count = 0;
        for (int i = 1; i <= 5; ++i) {
            // Adds one for each visible cell. A row must have all five cells, shown or hidden.
            count += row.child("wipegrid" + std::to_string(i)).isVisible();
        }
        return count;
    }
};

TEST_F(RewardPopups, UpToFourItemsStandCentred) {
    // An empty group gives null and opens no popup.
    EXPECT_EQ(RewardTips::show({}), nullptr);
    EXPECT_EQ(UIManager::getInstance().getCurrentUI(), nullptr);

    for (const int count : {1, 2, 3, 4}) {
        // Without this, show() would return the popup of the previous round with its old number of
        // items.
        UIManager::getInstance().reset();
        const auto& tips = *RewardTips::show(itemsFrom1001(count));
        step(1);
        // The middle between the first and last item must be the middle of the stage, for odd and
        // even counts alike.
        const float middle = (centerOf(find("dj1")).x + centerOf(find("dj" + std::to_string(count))).x) / 2;
        EXPECT_NEAR(middle, stage().width() / 2, 0.5) << count;
        EXPECT_EQ(tips.child("dj4").isVisible(), count == 4);
        EXPECT_FALSE(shown("gezi"));
    }
    EXPECT_TRUE(isShowing("每日签到奖励"));
    EXPECT_EQ(find<Label>("dj4.sl").getString(), "11");
    saveScreen("RewardTips");

    press(centerOf(find("dj2")));
    EXPECT_TRUE(isShowing("月华灵药"));
}

TEST_F(RewardPopups, MoreItemsScrollSideways) {
    auto group = itemsFrom1001(9);
    // An unknown id keeps its place in the list, but its count stays empty.
    group.back().id = 999999;
    RewardTips::show(group);
    step(1);
    auto& list = find<List>("gezi");
    EXPECT_EQ(list.getItemCount(), 9);
    EXPECT_FALSE(shown("dj1"));
    EXPECT_EQ(list.getItem<Label>(9, "gezi1.sl").getString(), "");
    saveScreen("RewardTipsList");

    drag(list, {-150, 0});
    EXPECT_LT(list.getItemsPos().x, -100);
}

TEST_F(RewardPopups, TheButtonComesLateAndKeepsTheGuideInformed) {
    open<WipeRewardUI>();
    // Sharing ownership keeps the object in existence after it closes, so alive() can still be
    // asked.
    const auto tips = share(*RewardTips::show(itemsFrom1001(1)));
    EXPECT_EQ(sounds().back(), "res/sound/ui/rewardTips.mp3");
    // Too early for the button, and the guide must not hear of a button that is not there yet.
    step(0.3);
    EXPECT_FALSE(tips->child("confirm").isVisible());
    EXPECT_THAT(guideLog.registered, IsEmpty());

    settle();
    const GuideStep task{GUIDE_TASK, 3}, signIn{GUIDE_SIGN_IN, 3}, achieve{GUIDE_ACHIEVE, 5};
    EXPECT_THAT(guideLog.registered, ElementsAre(task, signIn, achieve));
    EXPECT_EQ(guideLog.registrations.back().options.filterUI, "RewardTips");
    EXPECT_NEAR(centerOf(tips->child("confirm")).x, stage().width() / 2, 0.5);

    // A second call while the popup is open returns the same one and leaves the guide's entries in
    // place.
    EXPECT_EQ(RewardTips::show(itemsFrom1001(3)), tips.get());
    EXPECT_THAT(guideLog.unregistered, IsEmpty());

    tap(tips->child("confirm"));
    settle();
    EXPECT_FALSE(tips->alive());
    EXPECT_THAT(guideLog.masksRemoved, ElementsAre(achieve, task, signIn));
    EXPECT_THAT(guideLog.unregistered, ElementsAre(task, signIn, achieve));
}

TEST_F(RewardPopups, ATenDrawShowsWithoutItsOffers) {
    // No ten-draw screen is registered yet, so the call gives null.
    EXPECT_EQ(RewardTips::showTen(itemsFrom1001(10)), nullptr);

    // The types listed here have to match the arguments that showTen() passes. The last one names
    // the control, which is found as "common" below.
    game.screens.addFactory<RewardGroup, std::optional<int>, std::string>(
        std::string(RewardTips::kTenDrawScreen), [](const RewardGroup&, auto, const std::string& kind) {
            auto ui = Common::createControl(kind, 100, 100);
            for (const auto* name :
                 {"rewards", "jbbicon1", "jbbicon2", "oncemore", "tenmore", "onceCost", "tenCost"}) {
                ui->addChild(Common::createControl(name, 10, 10));
            }
            return ui;
        });
    ASSERT_NE(RewardTips::showTen(itemsFrom1001(10)), nullptr);
    EXPECT_EQ(find("common").getPositionY(), stage().uiBottom());
    // Of all the parts, only the rewards may remain visible; the offers to draw again are hidden.
    for (const auto& entry : find("common").getChildren()) {
        EXPECT_EQ(entry->isVisible(), entry->name == "rewards") << entry->name;
    }
}

TEST_F(RewardPopups, ASweepShowsARowForEachReplay) {
    auto& ui = open<WipeRewardUI>();
    // These rows must be gone after the next call, which leaves exactly four.
    ui.refreshReward("old", {{}});
    ui.refreshReward(
        "3-4 雾中的码头",
        {{{}, {{"money", 1}, {"money", 1200}, {"charExp", 60}, {"1001", 2}, {"2003", 1}}, 45, 30},
         {{},
          {{"money", 980},
           {"charExp", 60},
           {"1002", 1},
           {"1003", 4},
           {"1005", 1},
           {"1006", 1},
           {"1008", 2},
           {"1009", 1}},
          70,
          30},
         {"额外奖励", {{"1007", 1}}},
         {{}, {{"heroExp", 50}}}});

    const auto& list = find<List>("wipelist");
    ASSERT_EQ(list.getItemCount(), 4);
    const auto text = [&](int row, const char* label) { return list.getItem<Label>(row, label).getString(); };
    // Row 3 has a title of its own but still counts, so the row after it is number 4 and not 3.
    EXPECT_EQ(text(1, "txtno") + text(3, "txtno") + text(4, "txtno"), "第1次额外奖励第4次");
    EXPECT_EQ(text(1, "txtmoney"), "获得银币：1200");
    EXPECT_EQ(text(1, "txtexp"), "获得战队经验：60");
    EXPECT_EQ(text(1, "txtlv"), "lv30");
    EXPECT_EQ(list.getItem<Progress>(2, "expprog").getPercent(), 70);
    EXPECT_EQ(shownCells(*list.getItemByNum(1)), 2);
    // Six items were won, but a row has five cells.
    EXPECT_EQ(shownCells(*list.getItemByNum(2)), 5);

    // Experience for heroes has no label here, and without a level the bar, its back and the level
    // text are hidden.
    EXPECT_EQ(text(4, "txtmoney") + text(4, "txtexp"), "");
    EXPECT_EQ(shownCells(*list.getItemByNum(4)), 0);
    for (const auto* part : {"expprog", "back", "txtlv"}) {
        EXPECT_FALSE(list.getItem<DisplayObject>(4, part).isVisible()) << part;
    }
    settle();
    saveScreen("WipeRewardEffect");
    step(1);
    saveScreen("WipeReward");
}

TEST_F(RewardPopups, OnlyTheSweepsButtonAnswersTheOpener) {
    std::vector<Event::Answer> answers;
    const auto openSweep = [&] {
        auto& ui = open<WipeRewardUI>();
        ui.addEventListener(Event::Confirm, [&](const ConfirmRecord& r) { answers.push_back(r.etype); });
        return share(ui);
    };

    const auto first = openSweep();
    // A tap inside the panel does not close it; the one outside does, without sending an answer.
    tap("txtleveltitle");
    settle();
    EXPECT_TRUE(first->alive());
    tap(Vec2{60, 200});
    settle();
    EXPECT_FALSE(first->alive());
    // Results may arrive after the screen has closed, and the call must cope with that.
    first->refreshReward("late", {{}});

    const auto second = openSweep();
    tap("confirm");
    settle();
    EXPECT_FALSE(second->alive());
    // Two screens closed but there is one answer, the one from the button.
    EXPECT_THAT(answers, ElementsAre(Event::Confirm_close));
}

}  // namespace
}  // namespace moonharbor::test
