// Remote push and local notifications. Nothing happens on a desktop.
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
