// Remote push and local notifications. Nothing happens on a desktop.
// The daily notifications replace their alarms with `cancelAllLocalTimer` and `setAlarmTimer`, and their
// start routine, which nothing runs yet, binds remote push with `init`, `startPush` and `setAccount`. The
// rest of the bridge is for a settings screen that switches push off, unbinds the account or sets quiet hours
// (`stopPush`, `delAccount`, `setSilentTime`, `delSilentTime`), for a server that aims pushes at groups of
// players (`setTags`, `delTags`), and for a reminder of one event at a given time or at once
// (`setLocalTimer`, `cancelLocalTimer`, `cancelAlarmTimer`, `addNotify`).
#pragma once

#include <span>
#include <string>

namespace moonharbor::Push {

void init(const std::string& appId, const std::string& channelId = "0", bool isDebug = false);
void startPush();
void stopPush();

void setAccount(const std::string& account);
void delAccount();
void setTags(std::span<const std::string> tags);
void delTags(std::span<const std::string> tags);

/// Rings once at `timeStr`, a local "yyyy-MM-dd HH:mm:ss".
void setLocalTimer(int id, const std::string& title, const std::string& content, const std::string& timeStr,
                   bool isTimeOutAvailable = false, const std::string& customParam = {});
void cancelLocalTimer(int id, const std::string& title, const std::string& content,
                      const std::string& timeStr, const std::string& customParam = {});

/// Alarms included.
void cancelAllLocalTimer();

/// Rings every day at that local time.
void setAlarmTimer(int id, const std::string& title, const std::string& content, int hour, int min);
void cancelAlarmTimer(int id);

// Android only.
void setSilentTime(int startHour, int startMinute, int endHour, int endMinute);
void delSilentTime();
void addNotify(int id, const std::string& title, const std::string& content);

}  // namespace moonharbor::Push
