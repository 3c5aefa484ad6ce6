/*
 * Ties login and the notification table to the device's push service. Remote push is started by
 * the login event, while local alarms are rebuilt from nothing on each call of addLocalPush.
 */
#include "modules/push/PushLogic.h"

#include <algorithm>

#include "config/PushConfig.h"
#include "core/base/Event.h"
#include "core/utils/Push.h"
#include "engine/base/Log.h"
#include "modules/master/Master.h"
#include "platform/Config.h"

namespace moonharbor::PushLogic {

void init(Master& master) {
    const Config& config = Config::getInstance();
    Push::init(config.PushAppId, std::to_string(config.ChannelId), config.Debug);
    // The listener holds master by reference, so master must live for as long as the event can
    // fire.
    master.addEventListener(Event::LoginSuccess, [&master] {
        Push::startPush();
        Push::setAccount(master.getAccount());
    });
}

bool isNotification(int id) {
    return std::ranges::count(PushConfig::Config, id, &PushConfig::Row::id) > 0;
}

void addLocalPush() {
    Push::cancelAllLocalTimer();
    const auto& switches = Master::getInstance().player().settings.pushSettings;
    for (const PushConfig::Row& row : PushConfig::Config) {
        // An id without a switch counts as off; contains must come before at, which throws for a
        // missing key.
        if (!row.isOpen || !switches.contains(row.id) || !switches.at(row.id)) continue;
        Push::setAlarmTimer(row.id, std::string(row.title), std::string(row.content), row.hour, row.min);
        trace("addLocalPush: {} {:02}:{:02} {}", row.id, row.hour, row.min, row.title);
    }
}

}  // namespace moonharbor::PushLogic
