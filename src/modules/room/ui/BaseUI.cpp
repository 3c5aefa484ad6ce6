/*
 * Sets a piece up, and gives one that names a phase two timers: its own redraws the seconds, and
 * one on the stage removes it. A RoomAutoUiFix event for another phase ends it early.
 */
#include "modules/room/ui/BaseUI.h"

#include "core/base/Stage.h"
#include "engine/scene/Scheduler.h"
#include "modules/room/GameData.h"
#include "modules/room/GameManager.h"

namespace moonharbor {
namespace {

constexpr int kLongestDuration = 100;

}  // namespace

void BaseUI::init() {
    initUI();
    initUIEvent();
    addNotification();
    exposePanelChildren();
    // Must follow addNotification, which by default drops the RoomAutoUiFix listener that this
    // call adds.
    enableDuration();
}

void BaseUI::removeNotification() {
    removeEventListener(Event::RoomAutoUiFix, &BaseUI::eventUIFix);
    GameManager::getInstance().removeEventListeners(this);
}

void BaseUI::enableDuration() {
    const std::optional<Phase> key = eventKey();
    if (!key) return;

    const int duration = durationTime_ ? *durationTime_ : GameData::getInstance().getGameProcessDt(key);
    // With no usable time, such as 0 or 101 seconds, the piece gets no countdown and leaves after
    // a second.
    if (duration < 1 || duration > kLongestDuration) return removeInOneSecond();

    leftTime_ = duration;
    updateDuration(leftTime_);
    // A duration of 20 shows 20 at once, then 19 down to 0.
    addTimer(&BaseUI::onRefreshDuration, 1, duration, this);
    openTimer();

    // A closure, because the stage keeps one timer for a method and two pop-ups can be shown at once.
    dismissTimer_ = Stage::getInstance().addTimer([this] { removeFromParent(); }, duration, 1, this);
    addEventListener(Event::RoomAutoUiFix, &BaseUI::eventUIFix, this);
}

void BaseUI::eventUIFix(const RoomKeyRecord& event) {
    if (eventKey() != phaseFromKey(event.key)) removeInOneSecond();
}

void BaseUI::removeInOneSecond() {
    engine::Scheduler::getInstance().scheduleOnce(weakly(this, &BaseUI::removeFromParent), 1);
}

void BaseUI::clear() {
    Control::clear();
    // The stage's closure holds a bare this, so it must not outlast the piece.
    Stage::getInstance().delTimer(dismissTimer_);
    removeNotification();
}

void showOnly(Control& group, std::string_view name) {
    for (const DisplayObjectPtr& child : group.getChildren()) {
        child->setVisible(child->name == name);
    }
}

void shadeRoom(Control& popUp, std::uint8_t opacity) {
    popUp.child<DisplayObject>("maskbg").setOpacity(opacity);
}

}  // namespace moonharbor
