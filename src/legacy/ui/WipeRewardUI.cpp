/*
 * Shows what each replay of a sweep brought as one row in a pop-up list. refreshReward() empties
 * the list, adds a row per record and starts an animation. fillRow() first folds a record's
 * entries into one map, from which both the labels and the reward cells are filled. The button
 * reports the confirmation and then takes the pop-up down.
 */
#include "legacy/ui/WipeRewardUI.h"

#include <fmt/core.h>

#include "core/managers/UIManager.h"
#include "core/ui/Button.h"
#include "core/ui/List.h"
#include "core/ui/Progress.h"
#include "core/utils/Decorations.h"
#include "core/utils/Widgets.h"
#include "legacy/ui/RewardCells.h"

namespace moonharbor::legacy {

namespace {

// An absent reward gives an empty text, so its label goes blank; one that is present with a count
// of 0 still shows the caption and "0".
std::string gainText(std::string_view caption, const Rewards& rewards, std::string_view rewardName) {
    const auto found = rewards.find(rewardName);
    return found == rewards.end() ? "" : fmt::format("{}{}", caption, found->second);
}

void fillRow(const Control& row, int position, const WipeRecord& record) {
    Rewards rewards;
    for (const auto& entry : record.reward) {
        rewards[entry.rewardName] = entry.cnt;
    }

    // A record without a title is named by its place in the list: position 3 gives "第3次".
    row.child<Label>("txtno").setString(record.title.value_or(fmt::format("第{}次", position)));
    row.child<Label>("txtmoney").setString(gainText("获得银币：", rewards, "money"));
    row.child<Label>("txtexp").setString(gainText("获得战队经验：", rewards, "charExp"));

    auto& bar = row.child<Progress>("expprog");
    // Without a percentage the bar is emptied and hidden, and its backing follows the bar's
    // visibility.
    bar.setPercent(record.charLvPercent.value_or(0));
    bar.setVisible(record.charLvPercent.has_value());
    row.child<DisplayObject>("back").setVisible(bar.isVisible());

    auto& level = row.child<Label>("txtlv");
    level.setVisible(record.charLv.has_value());
    if (record.charLv) level.setString(fmt::format("lv{}", *record.charLv));

    showRewardCells(row, "wipegrid", rewards, CommonGrid::kMIcon);
}

}  // namespace

WipeRewardUI::WipeRewardUI()
    : Control("res/common/WipeRewardSkin", {"res/common/WipeReward.plist", "res/common/an.plist"}) {}

void WipeRewardUI::init() {
    addArmatureFrame("res/common/effect/complete/Complete.json");
    Common::setLabelCenter(child<Label>("txtleveltitle"));
    child<List>("wipelist").setBgVisiable(false);
    child<Button>("confirm").addEventListener(Event::Click, &WipeRewardUI::onConfirm, this);
}

void WipeRewardUI::refreshReward(std::string_view title, const std::vector<WipeRecord>& wipeList) {
    // Once the control is no longer alive, a late call changes neither title nor rows.
    if (!alive()) return;
    child<Label>("txtleveltitle").setString(title);
    auto& list = child<List>("wipelist");
    list.removeAllItem();
    for (const auto& record : wipeList) {
        const int position = list.addItem();
        fillRow(*list.getItemByNum(position), position, record);
    }
    Common::setBtnAnimation(node(), "Complete", "wipe");
}

bool WipeRewardUI::touch(TouchRecord& record) {
    return Common::outSideTouch(*this, record);
}

void WipeRewardUI::onConfirm() {
    dispatchEvent(Event::Confirm, {Event::Confirm_close});
    UIManager::getInstance().removeUI(*this);
}

}  // namespace moonharbor::legacy
