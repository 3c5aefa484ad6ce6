/*
 * Describes each push operation twice, once as an Android method whose arguments go by position
 * and once as an iOS method whose arguments go by name, and passes both to the bridge. The two
 * sides often differ in method name and in what they are told, so a change to one has to be
 * weighed against the other. No state is kept here, so a caller that wants to cancel a timer must
 * still have the values it was set with.
 */
#include "core/utils/Push.h"

#include <fmt/format.h>

#include "native/sdk/NativeBridge.h"

namespace moonharbor::Push {

using TZ::NativeMethod;

namespace {

constexpr TZ::NativeClass kPush{"com/tirvok/util/Push", "Push"};

// The arguments get no names, so their order alone tells the native method which is which.
template <class... Values>
NativeMethod positional(const char* name, const Values&... values) {
    return {name, {TZ::NativeArgument{.value = values}...}};
}

// Android takes all tags as one text joined by commas, iOS one argument a tag, named by its place
// from 1: the tags a and b go out as "a,b" or as 1 = a, 2 = b.
void sendTags(const char* androidMethod, const char* iosMethod, std::span<const std::string> tags) {
    NativeMethod numbered{iosMethod};
    for (const std::string& tag : tags) {
        numbered.arguments.push_back({std::to_string(numbered.arguments.size() + 1), tag});
    }
    kPush.call(positional(androidMethod, fmt::format("{}", fmt::join(tags, ","))), numbered);
}

/// An hour or minute outside its range rolls over as a clock does.
std::string timeOfDay(int hour, int min) {
    constexpr int kMinutesPerDay = 24 * 60;
    // A remainder in C++ keeps the sign, so a day is added and the remainder taken again. 23:75 is
    // 1455 minutes and gives 00:15:00, and 0:-5 gives 23:55:00.
    const int minutes = ((hour * 60 + min) % kMinutesPerDay + kMinutesPerDay) % kMinutesPerDay;
    return fmt::format("{:02}:{:02}:00", minutes / 60, minutes % 60);
}

// Both kinds of iOS notification take the same three named texts, so the id is spelled out here.
NativeMethod iosNotification(const char* name, int id, const std::string& text, const std::string& time) {
    return {name, {{"timeId", std::to_string(id)}, {"text", text}, {"timeStr", time}}};
}

}  // namespace

void init(const std::string& appId, const std::string& channelId, bool isDebug) {
    kPush.call(positional("init", appId, channelId, isDebug),
               NativeMethod{"initPush", {{"appId", appId}, {"channelId", channelId}, {"isDebug", isDebug}}});
}

void startPush() {
    // On iOS, starting and stopping are one switch with a different state.
    kPush.call(positional("startPush"), NativeMethod{"setPushSwitchState", {{"state", true}}});
}

void stopPush() {
    kPush.call(positional("stopPush"), NativeMethod{"setPushSwitchState", {{"state", false}}});
}

void setAccount(const std::string& account) {
    // Method and argument are the same on both platforms, so one description serves for either.
    kPush.callEither({"setAccount", {{"account", account}}});
}

void delAccount() {
    // iOS goes through the same `setAccount` that binds an account, where Android has a method of
    // its own.
    kPush.call(positional("delAccount"), NativeMethod{"setAccount", {{"account", std::string()}}});
}

void setTags(std::span<const std::string> tags) {
    sendTags("setTags", "setTags", tags);
}

void delTags(std::span<const std::string> tags) {
    // The two platforms name this method differently, which is why `sendTags` takes both names.
    sendTags("delTags", "deleteTags", tags);
}

void setLocalTimer(int id, const std::string& title, const std::string& content, const std::string& timeStr,
                   bool isTimeOutAvailable, const std::string& customParam) {
    // Only iOS is given the id, and only Android the title, the timeout flag and `customParam`.
    kPush.call(positional("setLocalTimer", title, content, timeStr, isTimeOutAvailable, customParam),
               iosNotification("localNotificationWithFireDate", id, content, timeStr));
}

void cancelLocalTimer(int id, const std::string& title, const std::string& content,
                      const std::string& timeStr, const std::string& customParam) {
    // Android gets no id here either, so title, content, time and `customParam` are all it has to
    // tell which timer is meant.
    kPush.call(positional("cancelLocalTimer", title, content, timeStr, customParam),
               NativeMethod{"cancelLocalNotificationWithKey", {{"timeId", id}}});
}

void cancelAllLocalTimer() {
    kPush.call(positional("cancelAllLocalTimer"), NativeMethod{"cancelAllLocalNotifications"});
}

void setAlarmTimer(int id, const std::string& title, const std::string& content, int hour, int min) {
    // Android receives hour and minute as they were passed, while `timeOfDay` rolls them over for
    // iOS alone.
    kPush.call(positional("setAlarmTimer", id, title, content, hour, min),
               iosNotification("setAlarmNotification", id, content, timeOfDay(hour, min)));
}

void cancelAlarmTimer(int id) {
    kPush.call(positional("cancelAlarmTimer", id),
               NativeMethod{"cancelAlarmNotification", {{"timeId", std::to_string(id)}}});
}

void setSilentTime(int startHour, int startMinute, int endHour, int endMinute) {
    // `std::nullopt` in the second place means that there is no iOS call to make, here and in the
    // two functions below.
    kPush.call(positional("setSilentTime", startHour, startMinute, endHour, endMinute), std::nullopt);
}

void delSilentTime() {
    kPush.call(positional("delSilentTime"), std::nullopt);
}

void addNotify(int id, const std::string& title, const std::string& content) {
    kPush.call(positional("addNotify", id, title, content), std::nullopt);
}

}  // namespace moonharbor::Push
