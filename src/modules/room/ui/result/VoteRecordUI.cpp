#include "modules/room/ui/result/VoteRecordUI.h"

#include "core/ui/ScrollView.h"
#include "core/utils/Common.h"

namespace moonharbor {

void VoteRecordUI::init() {
    BaseGameInfoUI::init();
    enableDuration();
    name = "VoteRecord";

    for (const char* path : {"titleIcon", "titleIcon.titleVoting", "infoScrollView"}) {
        child<DisplayObject>(path).setVisible(true);
    }
    child<DisplayObject>("bgs.img01").setVisible(false);
    child<ScrollView>("infoScrollView").setTopSpace(10);
}

void VoteRecordUI::refreshWithData(const std::optional<std::vector<VoteEntry>>& list) {
    const std::vector<ProcessGroup>& history = GameData::getInstance().getCache();
    const ProcessGroup today = history.empty() ? ProcessGroup{} : history.back();

    const ControlPtr content = Common::createControl("panel", 1, 1);
    createOneDaytimeInfo(*content, today, list);
    child<ScrollView>("infoScrollView").setMoveNode(content);

    if (today.votedOut && !today.votedOut->empty()) RoomCommon::playEffect("day_result_sound");
}

}  // namespace moonharbor
