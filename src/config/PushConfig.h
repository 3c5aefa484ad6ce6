// The daily notifications.
#pragma once

#include <string_view>

namespace moonharbor::PushConfig {

// One notification a day, at `hour`:`min` on a 24-hour clock, so 21 and 25 mean 21:25.
struct Row {
    int id;
    bool isOpen;
    std::string_view btn;  ///< its category
    int hour;              ///< local time
    int min;
    std::string_view title;
    std::string_view content;
};

// Shared by the noon and the 18:00 row, so an edit changes both.
inline constexpr std::string_view kMealInvitation = "竞技场里摆好了丰盛的大餐，快来补充体力吧！";

// Rows 4 to 6 have `isOpen` false.
inline constexpr Row Config[] = {
    {1, true, "phy", 12, 0, "体力大餐", kMealInvitation},
    {2, true, "phy", 18, 0, "体力大餐", kMealInvitation},
    {3, true, "boss", 21, 25, "世界Boss开启", "世界Boss即将现身，英雄们快来并肩迎战！"},
    {4, false, "phy", 17, 45, "登录奖励", "现在登录，即可领取英雄“守夜人”的碎片！"},
    {5, false, "boss", 21, 0, "英雄福利", "英雄召唤限时免费，千万不要错过！"},
    {6, false, "shop", 20, 0, "神秘商店刷新", "神秘商店上了新货，快来看看吧！"},
};

}  // namespace moonharbor::PushConfig
