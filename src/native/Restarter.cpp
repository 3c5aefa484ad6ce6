#include "native/Restarter.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace moonharbor::TZ {

void Restarter::_restart() {
    requested_ = true;
    engine::Director::getInstance().setInputEnabled(false);
}

void Restarter::holdBack(double seconds) {
    ++holds_;
    engine::Scheduler::getInstance().scheduleOnce([] { --getInstance().holds_; }, seconds);
}

}  // namespace moonharbor::TZ
