// The shop's packet handlers. They update Recharge, start payments, and redraw whichever screen shows the
// shop or the balances. Only the server's confirmation completes a purchase.
#pragma once

#include "modules/recharge/Protocol.h"

namespace moonharbor {

class Control;

class RechargeEventHandler {
public:
    static void onGCRechargeGetDataList(const GCRechargeGetDataList& message);
    static void onGCRechargeGetMoneyInfo(const GCRechargeGetMoneyInfo& message);
    static void onGCRechargeGetPayMethodList(const GCRechargeGetPayMethodList& message);
    static void onGCRechargeExchangeInfo(const GCRechargeExchangeInfo& message);

    static void onGCRechargePayDiItem(const GCRechargePayDiItem& message);
    static void onGCRechargePaySiNeedDi(const GCRechargePaySiNeedDi& message);
    static void onGCRechargeGetWeixinPayInfo(const GCRechargeGetWeixinPayInfo& message);
    static void onGCRechargeGetIapInfo(const GCRechargeGetIapInfo& message);
    static void onGCRechargeSendIapResult(const GCRechargeSendIapResult&) {}

    static void onGCRechargePaySiItem(const GCRechargePaySiItem& message);
    static void onGCRechargePayDiResult(const GCRechargePayDiResult& message);
    static void onGCRechargePaySiNeedDiResult(const GCRechargePaySiNeedDiResult& message);

    /// The shop, the avatar editor or the room's role-grab pop-up, whichever is in front; else null.
    static Control* getCurrentUI();
};

}  // namespace moonharbor
