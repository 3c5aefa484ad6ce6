/*
 * Builds and fills the rows of two objective lists, a plain one and a timed one. `refresh` and
 * `refreshTime` empty a list and fetch records; the screen then passes records to `refreshItem` or
 * `refreshTimeItem`, which add a row through `addRow` and set its state. That state comes down to
 * one `Offer`, stored in the row by `showOffer`: it decides which button shows and which of
 * `onGet`, `onGo` and `onJoin` a release reaches.
 */
#include "legacy/ui/TargetUI.h"

#include <algorithm>

#include "core/ui/Image.h"
#include "core/utils/Format.h"
#include "core/utils/Widgets.h"
#include "legacy/ports/GuideManager.h"
#include "legacy/ui/Children.h"
#include "legacy/ui/CommonGrid.h"

namespace moonharbor::legacy {

using Offer = TargetRow::Offer;

namespace {

constexpr int kGuidedObjective = 1015;
constexpr int kRewardCells = 3;
constexpr float kRewardIconSize = 23;

void showPart(const TargetRow& item, std::string_view part, bool shown) {
    item.child<DisplayObject>(part).setVisible(shown);
}

// The same icon may show an item now and a coin later, so each branch undoes what the other leaves
// behind: source and scale for an item, icon and item marks for a coin.
void showRewardIcon(Image& icon, std::string_view rewardName) {
    auto& cell = CommonGrid::bind(icon);
    const auto id = itemIdOf(rewardName);
    icon.setScale(id ? 1 : 0.9f);
    if (id) {
        // Goes back to the skin's own source, as a coin picture may have taken its place.
        icon.setSource(icon.getSkin()->initialState().source);
        return cell.setItemIcon(id, kRewardIconSize);
    }
    cell.setIcon({});
    cell.clearItemMarks();
    icon.setVisible(true);
    CommonGrid::setCoinIcon(icon, rewardName);
}

// The stored offer and the visible button are set together, because the listeners from `addRow`
// trust `offer` and not what is on show. The progress text gives way to the claim button.
void showOffer(TargetRow& item, const Objective& data, Offer offer) {
    item.taskId = data.id;
    item.offer = offer;
    showPart(item, "get", offer == Offer::Get);
    showPart(item, "go", offer == Offer::Go);
    showPart(item, "got", offer == Offer::Join);

    auto& progress = item.child<Label>("countTxt");
    progress.setVisible(offer != Offer::Get);
    progress.setString(data.progressStr);
}

void showTimeLimit(const TargetRow& item, int seconds) {
    // 125 seconds read as 2 minutes and 5 seconds.
    item.child<Label>("timelimitTxt")
        .setString(Common::format("任务限时:%d分%d秒", seconds / 60, seconds % 60));
}

// The order decides: an expired objective offers nothing even when finished, and a finished one is
// claimed whether or not `hasCanDo` is set.
Offer timedOffer(const Objective& data) {
    if (data.hasExpired) return Offer::None;
    if (data.hasFinish) return Offer::Get;
    return data.hasCanDo ? Offer::Go : Offer::Join;
}

}  // namespace

void TargetUI::refresh() {
    restart(targetList_);
    child<Label>("nullText").setVisible(dataList.empty());
}

void TargetUI::restart(List& list) {
    if (!alive()) return;
    list.removeAllItem();
    // Both lists share `dataList` and `curIndex`, so restarting one also replaces the records and
    // the position used for the other.
    dataList = getDataList();
    curIndex = 1;
}

TargetRow* TargetUI::refreshItem(const Objective& data) {
    if (!alive()) return nullptr;
    auto& item = addRow(targetList_, data);
    setItemProgress(item, data);
    return &item;
}

TargetRow* TargetUI::refreshTimeItem(const Objective& data) {
    if (!alive()) return nullptr;
    auto& item = addRow(achieveList_, data);
    // The row keeps its own copy, since `dataList` may be replaced while the row is in use.
    item.data = data;
    setTimeItemProgress(item, data);
    // Runs after `setTimeItemProgress` and writes the same time label, so its text and visibility
    // are the ones that stand.
    setTimeIcon(item, data);
    return &item;
}

// Does what both kinds of row have in common: the listeners, the hidden marks and the contents.
// The offer is left to the caller, and until it is set the row answers no release.
TargetRow& TargetUI::addRow(List& list, const Objective& data) {
    const auto added = make<TargetRow>(shareSkin(list.getItemSkin()));
    list.addItem(added);
    auto& item = *added;

    const auto answer = [this, &item](Control& source, Offer offer, auto method) {
        const auto onReleased = [=, this, &item](const TouchRecord& evt) {
            // The offer is compared at the moment of release, so setting a row's progress again
            // changes what it does without new listeners.
            if (item.offer == offer) (this->*method)(item.taskId, evt);
        };
        source.addEventListener(Event::Released, onReleased, this);
    };
    // Claiming listens on the whole row, while going and joining listen on their own buttons.
    answer(item, Offer::Get, &TargetUI::onGet);
    answer(item.child("go"), Offer::Go, &TargetUI::onGo);
    answer(item.child("got"), Offer::Join, &TargetUI::onJoin);
    // Going or joining may finish the objective, and the same release must not claim it too.
    item.child("go").touchParent = item.child("got").touchParent = false;

    hideChildren(item, {"doingTxt", "ysxicon", "timelimitTxt", "tianjiangicon"});
    Common::setLabelCenter(item.child<Label>("countTxt"), HorizontalAlignment::Right);
    item.child<Label>("timelimitTxt").setColor({200, 0, 0});

    setItemIcon(item, data.iconId);
    setItemContent(item, data.title, data.content);
    setItemReward(item, data.reward, data.itemNum);
    return item;
}

void TargetUI::setItemIcon(TargetRow& item, std::string_view iconId) {
    auto& cell = CommonGrid::bind(item.child("gridCon"));
    cell.setIcon("item/120/" + std::string(iconId));
    cell.icon().setScale(0.8f);
    cell.setIconCenter();
}

void TargetUI::setItemContent(TargetRow& item, std::string_view title, std::string_view content) {
    item.child<Label>("contentTxt").setString(title);
    item.child<Label>("titleTxt").setString(content);
}

void TargetUI::setItemReward(TargetRow& item, const Rewards& reward, std::optional<int> itemNum) {
    int shown = 0;
    for (const auto& [rewardName, count] : reward) {
        if (shown == kRewardCells) break;
        // A name that is neither a currency nor a known item is passed over without using up a
        // cell. Money, an unknown name and an item fill `g1` and `g2`, and `g3` stays unused.
        if (rewardName != "money" && rewardName != "rmb" && !itemIdOf(rewardName)) continue;
        const auto& cell = item.child("g" + std::to_string(++shown));
        showRewardIcon(cell.child<Image>("icon"), rewardName);
        // An `itemNum` of 5 puts X5 on every cell shown, whatever the reward's own counts.
        cell.child<Label>("num").setString(Common::format("X%d", itemNum.value_or(count)));
    }
    showNumbered(item, "g", 1, shown);
}

void TargetUI::setItemProgress(TargetRow& item, const Objective& data) {
    // Finished comes before `canGo`, so a finished objective is offered for claiming even if the
    // player could still go to it.
    showOffer(item, data, data.hasFinish ? Offer::Get : data.canGo ? Offer::Go : Offer::None);
    if (data.hasFinish && data.id == kGuidedObjective) offerToGuide(item);
}

void TargetUI::offerToGuide(TargetRow& item) {
    // The row is looked up when the guide calls, not now, because its position may have changed by
    // then. A row no longer in the list scrolls nothing, and the weak hold covers one that has
    // been destroyed.
    const auto scrollToRow = weakly(&item, [this, &item] {
        const auto& rows = targetList_.itemContainer();
        const auto found = std::ranges::find(rows, &item, &ControlPtr::get);
        // `showTopItem` is given positions from 1, so the row at index 4 is asked for as 5.
        if (found != rows.end()) targetList_.showTopItem(static_cast<int>(found - rows.begin()) + 1);
    });
    GuideManager::getInstance().registerComponent(item, {{GuideDefine::GUIDE_TASK, 2}},
                                                  {.delayTime = 0, .noDelayFun = scrollToRow});
}

void TargetUI::setTimeItemProgress(TargetRow& item, const Objective& data) {
    showOffer(item, data, timedOffer(data));
    showPart(item, "ysxicon", data.hasExpired);
    showPart(item, "timelimitTxt", item.offer == Offer::Go);
    // Without a time left the row keeps its earlier `time` and label text.
    if (!data.time) return;
    item.time = data.time;
    showTimeLimit(item, *data.time);
}

void TargetUI::setTimeIcon(TargetRow& item, const Objective& data) {
    showPart(item, "tianjiangicon", data.hasOdds);
    // The limit shows for an objective that is still open and has no bonus mark; `taskSecond` then
    // replaces any time left written before.
    showPart(item, "timelimitTxt", !data.hasOdds && !data.hasExpired && !data.hasFinish);
    if (!data.hasOdds) showTimeLimit(item, data.taskSecond);
}

}  // namespace moonharbor::legacy
