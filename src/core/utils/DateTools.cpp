#include "core/utils/DateTools.h"

#include <array>

#include <fmt/core.h>

#include "engine/base/WallClock.h"

namespace moonharbor::DateTools {

namespace {

int toNumber(std::time_t time, const char* format) {
    return std::stoi(toFormatString(time, format));
}

/// Days, hours, minutes and seconds.
std::array<std::int64_t, 4> partsOf(std::int64_t duration) {
    return {duration / TIME_OF_DAY, duration / TIME_OF_HOUR % 24, duration / TIME_OF_MINUTE % 60,
            duration % 60};
}

/// Writes the parts from the first that is not 0, each followed by its unit.
std::string join(std::int64_t duration, int maxParts, int digits, const std::array<const char*, 4>& units) {
    const auto parts = partsOf(duration);
    std::string text;
    for (std::size_t i = 0; i < parts.size() && maxParts > 0; ++i) {
        if (text.empty() && parts[i] == 0 && i + 1 < parts.size()) continue;
        text += fmt::format("{:0{}}{}", parts[i], digits, units[i]);
        --maxParts;
    }
    return text;
}

}  // namespace

std::int64_t getMiliSecond() {
    return static_cast<std::int64_t>(WallClock::getInstance().seconds() * 1000);
}

std::time_t getTime() {
    return WallClock::getInstance().now();
}

std::string toFormatString(std::time_t time, const char* format) {
    const std::tm local = WallClock::toLocal(time);
    char text[256];
    return {text, std::strftime(text, sizeof text, format, &local)};
}

std::string getDate(std::time_t time) {
    return toFormatString(time, "%D");
}

std::string getCurrTime(std::time_t time) {
    return toTimeString(time);
}

std::string getCurrTimeMinute(std::time_t time) {
    return toFormatString(time, "%H:%M");
}

std::string toDateString(std::time_t time) {
    return toFormatString(time, "%Y-%m-%d");
}

std::string toTimeString(std::time_t time) {
    return toFormatString(time, "%H:%M:%S");
}

int getYear(std::time_t time) {
    return toNumber(time, "%y");
}

int getYearInt(std::time_t time) {
    return toNumber(time, "%Y");
}

int getMonth(std::time_t time) {
    return toNumber(time, "%m");
}

int getDay(std::time_t time) {
    return toNumber(time, "%d");
}

int getHour(std::time_t time) {
    return toNumber(time, "%H");
}

int getMinute(std::time_t time) {
    return toNumber(time, "%M");
}

int getSecond(std::time_t time) {
    return toNumber(time, "%S");
}

int toDateInt(std::time_t time) {
    return toNumber(time, "%y%m%d");
}

int toTimeInt(std::time_t time) {
    return toNumber(time, "%H%M%S");
}

bool isOneDayPass(std::time_t first, std::time_t second) {
    constexpr int kDayBegins = 6 * TIME_OF_HOUR;
    return toDateString(first - kDayBegins) != toDateString(second - kDayBegins);
}

std::string secondToString(std::int64_t duration, int maxParts) {
    return join(duration, maxParts, 1, {"天", "时", "分", "秒"});
}

std::string secondToStringTwo(std::int64_t duration, int maxParts) {
    return join(duration, maxParts, 2, {":", ":", ":", ""});
}

std::string toFullString(std::int64_t duration, bool chinese) {
    const auto [days, hours, minutes, seconds] = partsOf(duration);
    if (days > 0) return fmt::format("{}天{:02}:{:02}:{:02}", days, hours, minutes, seconds);
    if (hours > 0) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    if (chinese) return fmt::format("{:02}分{:02}秒", minutes, seconds);
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

}  // namespace moonharbor::DateTools
