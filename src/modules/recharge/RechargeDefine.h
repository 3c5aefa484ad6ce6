// The shop's constants. Those that travel as integers convert to int.
#pragma once

#include <string_view>

namespace moonharbor {

/// The type of a product or exchange amount, and the shop's page for it.
enum class Currency { Diamonds = 1, Silver = 2 };

namespace RechargeDefine {

enum RECHARGE_PAY_RET : int { kOk = 1, kError = 2 };
using RECHARGE_SEND_RET = RECHARGE_PAY_RET;

enum PayMethod : int { kNoPayment = 0, kWeixinPay = 1, kAliPay = 2, kAppStore = 10 };

// The names under which the shop and its pop-ups are found among their parents' children.
inline constexpr std::string_view kShopName = "recharge";
inline constexpr std::string_view kPopName = "pop";
inline constexpr std::string_view kPayMethodPopName = "payMethodPop";

inline constexpr std::string_view kDiamondsShortText = "你的钻石不足(⊙o⊙)…额";

}  // namespace RechargeDefine
}  // namespace moonharbor
