// The base of the objective lists. A screen built on it supplies the records, adds their rows at its own pace
// and answers the player's claims. "res/common/TargetSkin" is a layout with all that it needs.
#pragma once

#include <string_view>
#include <vector>

#include "core/ui/List.h"
#include "legacy/ui/TargetRow.h"

namespace moonharbor::legacy {

class TargetUI : public Control {
public:
    /// These empty their list and take new records, whose rows the screen then adds.
    void refresh();
    void refreshTime() { restart(achieveList_); }

    /// These add a row and answer it; null once the screen has closed.
    TargetRow* refreshItem(const Objective& data);
    TargetRow* refreshTimeItem(const Objective& data);

    // The parts of a row; each may be set again.
    static void setItemIcon(TargetRow& item, std::string_view iconId);
    static void setItemContent(TargetRow& item, std::string_view title, std::string_view content);
    static void setItemReward(TargetRow& item, const Rewards& reward, std::optional<int> itemNum = {});
    void setItemProgress(TargetRow& item, const Objective& data);
    static void setTimeItemProgress(TargetRow& item, const Objective& data);
    static void setTimeIcon(TargetRow& item, const Objective& data);

protected:
    using Control::Control;

    virtual std::vector<Objective> getDataList() const { return {}; }
    virtual void onGet(int /*id*/, const TouchRecord& /*evt*/) {}
    virtual void onGo(int id, const TouchRecord& evt) = 0;
    virtual void onJoin(int id, const TouchRecord& evt) = 0;

    int dataLen() const { return static_cast<int>(dataList.size()); }

    std::vector<Objective> dataList;
    int curIndex = 1;  // of the next record to add, from 1

private:
    void restart(List& list);
    TargetRow& addRow(List& list, const Objective& data);
    void offerToGuide(TargetRow& item);

    List& targetList_ = child<List>("targetList");
    List& achieveList_ = child<List>("achieveList");
};

}  // namespace moonharbor::legacy
