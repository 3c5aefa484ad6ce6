/*
 * Opens the pop-up of received items and fills it in one of two layouts. show opens it as a UI of
 * its own when there is no current one, and otherwise as a child of the current one. init picks
 * fillCells or fillList by the size of the group, and both leave the single item to showEntry. The
 * confirm button starts hidden; a timer calls popConfirm, which reveals it and registers its guide
 * steps, and onConfirm closes the pop-up.
 */
#include "legacy/ui/RewardTips.h"

#include "core/base/Stage.h"
#include "core/managers/UIManager.h"
#include "core/ui/List.h"
#include "engine/action/Actions.h"
#include "legacy/ports/GuideManager.h"
#include "legacy/ui/Children.h"
#include "legacy/ui/CommonGrid.h"
#include "legacy/ui/ScreenRegistry.h"

namespace moonharbor::legacy {

using namespace engine::actions;

namespace {

constexpr int kFixedCells = 4;
constexpr float kShiftPerMissingCell = 43;
constexpr double kConfirmDelay = 0.35;

constexpr GuideStep kTaskStep{GuideDefine::GUIDE_TASK, 3};
constexpr GuideStep kSignInStep{GuideDefine::GUIDE_SIGN_IN, 3};
constexpr GuideStep kAchieveStep{GuideDefine::GUIDE_ACHIEVE, 5};

void showEntry(const Control& cell, std::string_view iconName, const RewardEntry& entry) {
    auto& icon = cell.child<DisplayObject>(iconName);
    CommonGrid::bind(icon, CommonGrid::Tips::Yes).setItemIcon(entry.id);

    auto& count = cell.child<Label>("sl");
    // The right edge stays in place, so a longer count grows to the left.
    count.setAnchorPoint(1, 0);
    // Visibility is read after setItemIcon, and a hidden icon gets no count.
    count.setString(icon.isVisible() ? std::to_string(entry.num) : "");
}

}  // namespace

RewardTips* RewardTips::show(const RewardGroup& group) {
    if (group.empty()) return nullptr;
    auto& manager = UIManager::getInstance();
    const auto* current = manager.getCurrentUI();
    if (!current) return dynamic_cast<RewardTips*>(manager.addUI(screen<RewardTips>(group)));

    // The manager would build a second one and drop it, which takes the open one's steps from the guide.
    if (auto* open = current->getChildByType<RewardTips>()) return open;
    return dynamic_cast<RewardTips*>(manager.addChildUI(screen<RewardTips>(group)));
}

Control* RewardTips::showTen(const RewardGroup& rewards) {
    const auto& screens = ScreenRegistry::getInstance();
    // The registry picks a factory by the exact argument types, so this has to be a
    // std::optional<int>; a bare std::nullopt would not match the registered screen.
    const std::optional<int> none;
    auto* ui = UIManager::getInstance().getCurrentUI()
                   ? screens.addChildUI(kTenDrawScreen, rewards, none, "common")
                   : screens.addUI(kTenDrawScreen, rewards, none, "common");
    if (!ui) return nullptr;

    ui->setPositionY(ui->getPositionY() + Stage::getInstance().uiBottom());
    hideChildren(*ui, {"jbbicon1", "jbbicon2", "oncemore", "tenmore", "onceCost", "tenCost"});
    return ui;
}

RewardTips::RewardTips(RewardGroup group)
    : Control("res/common/RewardTipsSkin", {"res/common/RewardTips.plist", "res/common/an.plist"}),
      group_(std::move(group)) {}

void RewardTips::init() {
    UIManager::playMusic("rewardTips");
    confirm_.addEventListener(Event::Released, &RewardTips::onConfirm, this);
    confirm_.setVisible(false);
    openTimer();
    addTimer(&RewardTips::popConfirm, kConfirmDelay, 1, this);

    child<Label>("wcmz").setAnchorPoint(0.5f, 0);
    auto& title = child<Label>("fjfj");
    title.setAnchorPoint(0.5f, 0);
    title.setString(group_.empty() ? "" : group_.front().title);

    // Four entries still fit the fixed cells; a fifth switches to the scrolling list.
    std::ssize(group_) <= kFixedCells ? fillCells() : fillList();
}

void RewardTips::fillCells() {
    const int count = static_cast<int>(group_.size());
    child("gezi").setVisible(false);
    // Cells beyond the count are hidden; for an empty group the range 1 to 0 hides them all.
    showNumbered(*this, "dj", 1, count);
    for (int i = 0; i < count; ++i) {
        auto& cell = child("dj" + std::to_string(i + 1));
        showEntry(cell, "herobg", group_[i]);
        // With two entries each cell moves by 43 * (4 - 2) = 86; with four they stay where the
        // skin puts them.
        cell.setPositionX(cell.getPositionX() + kShiftPerMissingCell * (kFixedCells - count));
    }
}

void RewardTips::fillList() {
    // The cells are numbered from 1, so 0 hides the whole row.
    showNumbered(*this, "dj", 0);
    auto& list = child<List>("gezi");
    list.setBgVisiable(false);
    list.setDirection(List::UI_LIST_HORIZONTAL);
    for (const auto& entry : group_) {
        showEntry(list.getItem(list.addItem(), "gezi1"), "headBG", entry);
    }
}

void RewardTips::popConfirm() {
    confirm_.setVisible(true);
    // The box is read while the old anchor still holds. Placing the button at its centre and then
    // moving the anchor to the middle leaves it where it was, but lets it scale about its centre.
    confirm_.setPosition(confirm_.node().getBoundingBox().center());
    confirm_.setAnchorPoint(0.5f, 0.5f);
    confirm_.setScale(0.2f);
    confirm_.runAction(sequence(easeSineOut(scaleTo(0.15, 1.1f)), easeSineOut(scaleTo(0.2, 1.f))));

    auto& guide = GuideManager::getInstance();
    // Registered apart from the other two steps, because only this one passes a clickFun.
    guide.registerComponent(confirm_, {kTaskStep}, {.delayTime = 0.3, .filterUI = name, .clickFun = [] {}});
    guide.registerComponent(confirm_, {kSignInStep, kAchieveStep}, {.delayTime = 0.3, .filterUI = name});
}

void RewardTips::onConfirm() {
    auto& guide = GuideManager::getInstance();
    guide.removeMask({kAchieveStep, kTaskStep});
    UIManager::getInstance().removeUI(*this);
    // The sign-in step's mask goes after the pop-up is removed, the other two before.
    guide.removeMask({kSignInStep});
}

void RewardTips::clear() {
    // The same three steps that popConfirm registers; a step added there has to be added here as
    // well.
    GuideManager::getInstance().unregisterComponent({kTaskStep, kSignInStep, kAchieveStep});
    Control::clear();
}

}  // namespace moonharbor::legacy
