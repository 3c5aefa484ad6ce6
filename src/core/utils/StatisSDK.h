// Reports to the statistics service. Nothing happens on a desktop.
// Nothing of this client reports yet. A phone build that counts its players would call `setPlayerInfo` after
// a login and `setPlayerLevel` when a level changes, `pay` when the server confirms a purchase with money,
// `buy`, `use` and `reward` as coins are spent and given, and `startLevel`, `failLevel` and `finishLevel`
// around a game. The account types and the gender are `setPlayerInfo`'s values; the event names are for the
// event calls, which send nothing, the service counting no events.
#pragma once

#include <string>
#include <string_view>

namespace moonharbor::StatisSDK {

inline constexpr int Account_type_any = 1;
inline constexpr int Account_type_register = 2;
inline constexpr int Gender_male = 1;

inline constexpr std::string_view Event_Login = "login";
inline constexpr std::string_view Event_LoginOK = "loginOK";
inline constexpr std::string_view Event_InitSDK = "initSDK";
inline constexpr std::string_view Event_InitSDKOK = "initSDKOK";
inline constexpr std::string_view Event_OpenSDK = "openSDK";
inline constexpr std::string_view Event_LoginSDKOK = "loginSDKOK";

void setPlayerInfo(const std::string& suid, const std::string& name, int accountType, int lv, int age,
                   int gender, const std::string& serverName);
void setPlayerLevel(int level);

void startLevel(const std::string& level);
void failLevel(const std::string& level);
void finishLevel(const std::string& level);

/// Real money paid for in-game coins.
void pay(double money, double coin, int source);

// `price` is that of one item, in in-game coins.
void buy(const std::string& item, int number, double price);
void use(const std::string& item, int number, double price);

void reward(double coin, const std::string& reason);

// The service starts itself and counts no events, so these send nothing.
inline void init(std::string_view /*appkey*/, std::string_view /*from*/, bool /*isDebug*/) {}
inline void onEvent(std::string_view) {}
inline void onEventBegin(std::string_view) {}
inline void onEventEnd(std::string_view) {}
inline void onEventWithLabel(std::string_view, std::string_view /*label*/) {}
inline void flush() {}

}  // namespace moonharbor::StatisSDK
