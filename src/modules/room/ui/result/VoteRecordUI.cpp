#include "modules/room/ui/result/VoteRecordUI.h"

#include <algorithm>

#include "core/ui/ScrollView.h"
#include "core/utils/Common.h"

namespace moonharbor {
namespace {

constexpr float kTopSpace = 10;
constexpr float kBottomSpace = 10;

// A tally taller than the view is drawn smaller, so that every row of a twelve-seat ballot can be read
// without scrolling; only one smaller than this would be scrolls instead.
constexpr float kSmallestScale = 0.42f;

/// Shrinks the tally in `content` to the view's height where it is taller, about its top and middle.
void fitToView(Control& content, float viewHeight) {
    const Size size = content.getContentSize();
    const float room = viewHeight - kTopSpace - kBottomSpace;
    if (size.height <= room) return;

    const float scale = std::max(kSmallestScale, room / size.height);
    Control& tally = content.child("tally");
    tally.setScale(scale);
    tally.setPositionX(size.width * (1 - scale) / 2);
    content.setContentSize({size.width, size.height * scale});
}

}  // namespace

void VoteRecordUI::init() {
    BaseGameInfoUI::init();
    name = "VoteRecord";

    for (const char* path : {"titleIcon", "titleIcon.titleVoting", "infoScrollView"}) {
        child<DisplayObject>(path).setVisible(true);
    }
    child<DisplayObject>("bgs.img01").setVisible(false);
    child<ScrollView>("infoScrollView").setTopSpace(kTopSpace);
}

void VoteRecordUI::refreshWithData(const std::optional<std::vector<VoteEntry>>& list) {
    const std::vector<ProcessGroup>& history = GameData::getInstance().getCache();
    const ProcessGroup today = history.empty() ? ProcessGroup{} : history.back();

    const ControlPtr content = Common::createControl("panel", 1, 1);
    createOneDaytimeInfo(*content, today, list);
    auto& view = child<ScrollView>("infoScrollView");
    fitToView(*content, view.getContentSize().height);
    view.setMoveNode(content);

    if (today.votedOut && !today.votedOut->empty()) RoomCommon::playEffect("day_result_sound");
}

}  // namespace moonharbor
