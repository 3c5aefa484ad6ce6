/*
 * Writes the day's number into the badge's label and lights the matching icon; initUI starts with
 * neither lit.
 */
#include "modules/room/ui/result/GameInfoDaysUI.h"

#include <fmt/core.h>

#include "core/ui/Label.h"

namespace moonharbor {

GameInfoDaysUI::GameInfoDaysUI()
    : BaseUI("res/room/gameInfo/GameInfoDaysSkin", {"res/room/gameInfo/GameInfoDays-0.plist"}) {}

void GameInfoDaysUI::setData(int day, Time time) {
    child<Label>("tips").setString(fmt::format("第{}天", day));
    showIcon(time);
}

// An empty time equals neither value, so both icons are hidden.
void GameInfoDaysUI::showIcon(std::optional<Time> time) {
    child<DisplayObject>("day").setVisible(time == Time::Day);
    child<DisplayObject>("night").setVisible(time == Time::Night);
}

}  // namespace moonharbor
