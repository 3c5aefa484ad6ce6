// Turns the notification table and the player's switches into daily alarms on the device.
#pragma once

namespace moonharbor {

class Master;

namespace PushLogic {

/// Sets up remote push, which then starts with every login.
void init(Master& master);

bool isNotification(int id);

/// Replaces every local notification by the alarms that are switched on.
void addLocalPush();

}  // namespace PushLogic

}  // namespace moonharbor
