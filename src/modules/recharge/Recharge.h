// What the shop knows, and its requests. The server owns prices, orders and balances: nothing here changes
// until it answers.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Service.h"
#include "modules/recharge/Catalogue.h"
#include "modules/recharge/Purchase.h"

namespace moonharbor {

class Recharge : public Service<Recharge> {
public:
    int diCount = 0;  // the two balances of the last balance reply
    int siCount = 0;
    int diExchangeNum = 0;
    int siExchangeNum = 0;
    std::vector<PayMethodInfo> payMethodList;
    Catalogue dataList;
    Purchase purchase;

    static void getDataList();
    static void getPayMethodList();
    static void getExchangeInfo();
    static void getMoneyInfo();

    static void payDi(int id, RechargeDefine::PayMethod payMethod);
    static void paySi(int id);
    /// Buys the diamond pack `diId`; with `isAuto` the server also exchanges it for the silver pack `siId`.
    static void paySiNeedDi(int siId, int diId, bool isAuto, RechargeDefine::PayMethod payMethod);
    /// Tells the server the App Store's result code for the current order. Nothing calls it: the store's
    /// answer only shows a toast (the server confirms every purchase), and a shop that lets the server hear
    /// of a cancelled or failed purchase would send it from that answer.
    static void sendIapResult(std::string code);
};

}  // namespace moonharbor
