// Days, countdown texts and the daily event schedule. Times are Unix times, and dates are local.
// Of these only `GetTodayTime` and `getDCTime` have a caller, the earlier game's shop. The others are for a
// screen that shows a day or a time left: whether a stored time is today (`isToday`), a duration split into
// days, hours, minutes and seconds (`getDHMSByTime`), the day of the server's life (`getServerDay`), and the
// times to and since an event of the daily schedule (the `getCronEvent*` helpers, over `CronStr2List` and
// `ParseCron`); only the tests of some of them call them.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/CrontabConfig.h"

namespace moonharbor::Common {

bool isToday(std::optional<std::time_t> time);
/// Today at that hour.
std::time_t GetTodayTime(int hour = 0);
/// Today at "H:MM:SS" or "HH:MM:SS"; absent for any other text.
std::optional<std::time_t> getTimeByStr(std::string_view text);
/// From "YYYYMMDD", which hour, minute and second may follow; absent for any other text.
std::optional<std::time_t> getTimeByString(std::string_view digits);

std::string getDCTime(std::int64_t seconds);       // 01:05:09
std::string getShortDCTime(std::int64_t seconds);  // 65:09

struct DHMS {
    std::int64_t days, hours, minutes, seconds;
};
DHMS getDHMSByTime(std::int64_t seconds);

/// The start of that time's day at UTC+8.
std::time_t getToday0Clock(std::time_t time);
/// Counts UTC+8 days from the server's opening, which is day 1; 0 while that time is unknown.
int getServerDay(std::time_t createServer);

/// The values from 0 to `maximum` that a field of the schedule stands for.
std::vector<int> CronStr2List(const CronField& field, int maximum);
/// Today's times at every listed hour and minute.
std::vector<std::time_t> ParseCron(const CronField& minutes, const CronField& hours);

// An unknown event id throws.
std::string getCronEventHMStr(int evId);
std::int64_t getCronEventLeftTime(int evId, std::time_t serverTime);
std::int64_t getCronEventPassTime(int evId, std::time_t serverTime);

}  // namespace moonharbor::Common
