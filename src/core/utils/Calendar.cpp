#include "core/utils/Calendar.h"

#include <algorithm>
#include <cstdio>

#include <fmt/core.h>

#include "core/utils/DateTools.h"
#include "core/utils/Numbers.h"
#include "engine/base/Contract.h"
#include "engine/base/WallClock.h"

namespace moonharbor::Common {

using namespace DateTools;

namespace {

constexpr int kLastHour = 23;
constexpr int kLastMinute = 59;

std::time_t toTime(std::tm local) {
    local.tm_isdst = -1;
    return std::mktime(&local);
}

std::time_t todayAt(int hour, int minute, int second) {
    std::tm local = WallClock::getInstance().localTime();
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    return toTime(local);
}

const CrontabRow& eventRow(int evId) {
    const auto& table = CrontabConfig();
    const auto row = std::ranges::find(table, evId, &CrontabRow::evId);
    if (row == table.end()) fail(fmt::format("no daily event {}", evId));
    return *row;
}

/// Seconds from `now` to the event's nearest run ahead (`way` 1) or behind (`way` -1).
std::int64_t secondsToRun(int evId, std::time_t now, int way) {
    const auto& row = eventRow(evId);
    auto runs = ParseCron(row.min, row.hour);
    require(!runs.empty() && !row.week.empty(), "a daily event needs a time and a weekday");
    if (way < 0) std::ranges::reverse(runs);

    const int weekday = WallClock::toLocal(now).tm_wday;
    int days = 0;
    while (days < 7 && std::ranges::count(row.week, (weekday + way * days + 7) % 7) == 0) {
        ++days;
    }
    if (days == 0) {
        for (const auto run : runs) {
            if (way * (run - now) > 0) return way * (run - now);
        }
    }
    return way * (runs.front() - now) + std::int64_t{std::max(days, 1)} * TIME_OF_DAY;
}

}  // namespace

bool isToday(std::optional<std::time_t> time) {
    return time && toDateString(*time) == toDateString();
}

std::time_t GetTodayTime(int hour) {
    return todayAt(hour, 0, 0);
}

std::optional<std::time_t> getTimeByStr(std::string_view text) {
    int hour = 0, minute = 0, second = 0;
    if (std::sscanf(std::string(text).c_str(), "%2d:%2d:%2d", &hour, &minute, &second) != 3)
        return std::nullopt;
    return todayAt(hour, minute, second);
}

std::optional<std::time_t> getTimeByString(std::string_view digits) {
    std::tm local{};
    const int read = std::sscanf(std::string(digits).c_str(), "%4d%2d%2d%2d%2d%2d", &local.tm_year,
                                 &local.tm_mon, &local.tm_mday, &local.tm_hour, &local.tm_min, &local.tm_sec);
    if (read < 3) return std::nullopt;
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    return toTime(local);
}

std::string getDCTime(std::int64_t seconds) {
    return fmt::format("{:02}:{}", seconds / TIME_OF_HOUR, getShortDCTime(seconds % TIME_OF_HOUR));
}

std::string getShortDCTime(std::int64_t seconds) {
    return fmt::format("{:02}:{:02}", seconds / TIME_OF_MINUTE, seconds % TIME_OF_MINUTE);
}

DHMS getDHMSByTime(std::int64_t seconds) {
    return {seconds / TIME_OF_DAY, seconds / TIME_OF_HOUR % 24, seconds / TIME_OF_MINUTE % 60, seconds % 60};
}

std::time_t getToday0Clock(std::time_t time) {
    constexpr int kZone = 8 * TIME_OF_HOUR;
    return Div(time + kZone, TIME_OF_DAY) * TIME_OF_DAY - kZone;
}

int getServerDay(std::time_t createServer) {
    if (createServer <= 0) return 0;
    return static_cast<int>((getToday0Clock(getTime()) - getToday0Clock(createServer)) / TIME_OF_DAY) + 1;
}

std::vector<int> CronStr2List(const CronField& field, int maximum) {
    if (const auto* list = std::get_if<std::vector<int>>(&field)) return *list;

    const auto& text = std::get<std::string>(field);
    int first = 0, last = maximum, step = 1;
    const bool understood = text == "*" || std::sscanf(text.c_str(), "*%*c%4d", &step) == 1 ||
                            std::sscanf(text.c_str(), "%4d-%4d/%4d", &first, &last, &step) == 3;
    if (!understood || step < 1) fail("malformed schedule field: " + text);

    std::vector<int> values;
    for (int value = first; value <= last; value += step) {
        values.push_back(value);
    }
    return values;
}

std::vector<std::time_t> ParseCron(const CronField& minutes, const CronField& hours) {
    std::vector<std::time_t> times;
    for (const int hour : CronStr2List(hours, kLastHour)) {
        for (const int minute : CronStr2List(minutes, kLastMinute)) {
            times.push_back(todayAt(hour, minute, 0));
        }
    }
    return times;
}

std::string getCronEventHMStr(int evId) {
    const auto& row = eventRow(evId);
    const auto hours = CronStr2List(row.hour, kLastHour);
    const auto minutes = CronStr2List(row.min, kLastMinute);
    return hours.empty() || minutes.empty() ? "" : fmt::format("{:02}:{:02}", hours.front(), minutes.front());
}

std::int64_t getCronEventLeftTime(int evId, std::time_t serverTime) {
    return secondsToRun(evId, serverTime, 1);
}

std::int64_t getCronEventPassTime(int evId, std::time_t serverTime) {
    return secondsToRun(evId, serverTime, -1);
}

}  // namespace moonharbor::Common
