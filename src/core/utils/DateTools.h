// Texts and numbers from Unix times, in the device's time zone, and from durations in whole seconds.
// The live client uses `getTime`, `toFormatString` and `getCurrTimeMinute` (the room's top bar shows the
// phone's clock with it). The other texts and numbers, and the day test `isOneDayPass`, are for a screen that
// dates something, as a record of past games, a mail or a countdown to an event; no screen of this client
// does yet, and only tests call some of them.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace moonharbor::DateTools {

inline constexpr int TIME_OF_MINUTE = 60;
inline constexpr int TIME_OF_HOUR = TIME_OF_MINUTE * 60;
inline constexpr int TIME_OF_DAY = TIME_OF_HOUR * 24;
inline constexpr int TIME_OF_WEEK = TIME_OF_DAY * 7;

std::int64_t getMiliSecond();
std::time_t getTime();

/// `format` is that of strftime.
std::string toFormatString(std::time_t time, const char* format);

std::string getDate(std::time_t time = getTime());            // 06/01/24
std::string getCurrTime(std::time_t time = getTime());        // 09:05:07
std::string getCurrTimeMinute(std::time_t time = getTime());  // 09:05
std::string toDateString(std::time_t time = getTime());       // 2024-06-01
std::string toTimeString(std::time_t time = getTime());       // 09:05:07

int getYear(std::time_t time = getTime());     // 24
int getYearInt(std::time_t time = getTime());  // 2024
int getMonth(std::time_t time = getTime());
int getDay(std::time_t time = getTime());
int getHour(std::time_t time = getTime());
int getMinute(std::time_t time = getTime());
int getSecond(std::time_t time = getTime());
int toDateInt(std::time_t time = getTime());  // 240601
int toTimeInt(std::time_t time = getTime());  // 90507

/// Whether a new day, counted from 6:00, has begun between the two times, in either order.
bool isOneDayPass(std::time_t first, std::time_t second);

std::string secondToString(std::int64_t duration, int maxParts = 4);     // 1天1时1分1秒
std::string secondToStringTwo(std::int64_t duration, int maxParts = 4);  // 01:01:01:01
std::string toFullString(std::int64_t duration, bool chinese = false);   // 1天01:05:09

}  // namespace moonharbor::DateTools
