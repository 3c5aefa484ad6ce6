// The shop messages. A `ret` of 1 is success. Pay methods: 0 no payment, 1 WeChat Pay, 2 Alipay,
// 10 App Store.
#pragma once

#include "wire/Message.h"

namespace moonharbor {

/// A product.
struct DataItem {
    int id = 0;
    // How much of the currency the pack holds; Catalogue::offerFor compares it with the shortfall.
    int goodsCount = 0;
    // Has to name one of the pictures of the item's own currency, such as di1Pic or si6Pic, or
    // Product::from drops the item.
    std::string pic;
    std::string desc;
    std::string price;  // decimal text: yuan for diamonds, diamonds for silver coins
    int tag = 0;
    // Product::from casts this to Currency and drops the item for any other value.
    int type = 0;  // 1 diamonds, 2 silver coins
    WIRE_FIELDS(id, goodsCount, pic, desc, price, tag, type)

    bool operator==(const DataItem&) const = default;
};

struct PayMethodInfo {
    int id = 0;
    std::string name;
    WIRE_FIELDS(id, name)

    bool operator==(const PayMethodInfo&) const = default;
};

// The type stands for the currency received: 1 sets Recharge's diExchangeNum and 2 its
// siExchangeNum.
struct ExchangeInfo {
    int type = 0;  // 1 money to diamonds, 2 diamonds to silver coins
    int num = 0;
    WIRE_FIELDS(type, num)

    bool operator==(const ExchangeInfo&) const = default;
};

struct CGRechargeGetDataList {
    int platform = 0;  // 2 on iOS, else 1
    WIRE_MESSAGE(CGRechargeGetDataList, platform)
};

// Replaces the whole catalogue, so an empty list leaves nothing on sale.
struct GCRechargeGetDataList {
    std::vector<DataItem> dataList;
    WIRE_MESSAGE(GCRechargeGetDataList, dataList)
};

struct CGRechargeGetMoneyInfo {
    WIRE_MESSAGE(CGRechargeGetMoneyInfo)
};

// Holds full balances, not changes: the handler overwrites the stored amounts with them.
struct GCRechargeGetMoneyInfo {
    int diCount = 0;
    int siCount = 0;
    WIRE_MESSAGE(GCRechargeGetMoneyInfo, diCount, siCount)
};

struct CGRechargeGetPayMethodList {
    int platform = 0;
    WIRE_MESSAGE(CGRechargeGetPayMethodList, platform)
};

// The handler puts this list in place of the earlier one, without merging.
struct GCRechargeGetPayMethodList {
    std::vector<PayMethodInfo> methodList;
    WIRE_MESSAGE(GCRechargeGetPayMethodList, methodList)
};

struct CGRechargePayDiItem {
    int id = 0;
    int payMethod = 0;
    WIRE_MESSAGE(CGRechargePayDiItem, id, payMethod)
};

// Opens an order but does not confirm payment. On success the handler stores orderId, and for the
// App Store tries to pay; on any other ret it does nothing.
struct GCRechargePayDiItem {
    int ret = 0;
    int payMethod = 0;
    std::string result;
    std::string orderId;
    WIRE_MESSAGE(GCRechargePayDiItem, ret, payMethod, result, orderId)
};

struct CGRechargePaySiItem {
    int id = 0;
    WIRE_MESSAGE(CGRechargePaySiItem, id)
};

// Confirms an exchange of diamonds for silver coins. It carries no order id, since no outside
// payment is involved.
struct GCRechargePaySiItem {
    int ret = 0;
    WIRE_MESSAGE(GCRechargePaySiItem, ret)
};

struct CGRechargeExchangeInfo {
    WIRE_MESSAGE(CGRechargeExchangeInfo)
};

// Only the types listed are updated; one that is left out keeps its earlier number.
struct GCRechargeExchangeInfo {
    std::vector<ExchangeInfo> list;
    WIRE_MESSAGE(GCRechargeExchangeInfo, list)
};

// Names two products: the diamond pack to pay for, and the silver product for which the diamonds
// were short.
struct CGRechargePaySiNeedDi {
    int siId = 0;
    int diId = 0;
    int isAuto = 0;  // 1 also exchanges the diamonds for the silver product
    int payMethod = 0;
    WIRE_MESSAGE(CGRechargePaySiNeedDi, siId, diId, isAuto, payMethod)
};

// Handled like GCRechargePayDiItem, so both kinds of order share one route to payment. They part
// again at the confirmation, where this kind ends in GCRechargePaySiNeedDiResult.
struct GCRechargePaySiNeedDi {
    int ret = 0;
    int payMethod = 0;
    std::string result;
    std::string orderId;
    WIRE_MESSAGE(GCRechargePaySiNeedDi, ret, payMethod, result, orderId)
};

// Its arrival starts the WeChat payment at once, with these four values passed on unchanged.
struct GCRechargeGetWeixinPayInfo {
    std::string prepayId;
    std::string nonceStr;
    std::string timeStamp;
    std::string sign;
    WIRE_MESSAGE(GCRechargeGetWeixinPayInfo, prepayId, nonceStr, timeStamp, wire::Secret{sign})
};

// Can come before or after the order reply, as payment waits for both. An empty pid does not count
// as an arrival.
struct GCRechargeGetIapInfo {
    std::string pid;
    std::string storeUrl;
    WIRE_MESSAGE(GCRechargeGetIapInfo, pid, wire::Secret{storeUrl})
};

struct CGRechargeSendIapResult {
    std::string orderId;
    std::string code;
    WIRE_MESSAGE(CGRechargeSendIapResult, orderId, code)
};

// Its handler does nothing, so this reply neither completes nor clears a purchase.
struct GCRechargeSendIapResult {
    int ret = 0;
    WIRE_MESSAGE(GCRechargeSendIapResult, ret)
};

// The confirmation that completes a diamond purchase. With a ret other than 1 the purchase stays
// pending.
struct GCRechargePayDiResult {
    int ret = 0;
    std::string orderId;
    WIRE_MESSAGE(GCRechargePayDiResult, ret, orderId)
};

// Completes the diamond purchase made for a silver product. Whether the exchange is reported as
// done too depends on the open offer's isAuto, not on a field here.
struct GCRechargePaySiNeedDiResult {
    int ret = 0;
    std::string orderId;
    WIRE_MESSAGE(GCRechargePaySiNeedDiResult, ret, orderId)
};

// Unlike the CG and GC messages, the two GG types are not listed in RechargeProtocol.
struct GGHttpWeixinPay {
    WIRE_MESSAGE(GGHttpWeixinPay)
};

struct GGHttpIapPay {
    WIRE_MESSAGE(GGHttpIapPay)
};

using RechargeProtocol =
    wire::Module<CGRechargeGetDataList, GCRechargeGetDataList, CGRechargeGetMoneyInfo, GCRechargeGetMoneyInfo,
                 CGRechargeGetPayMethodList, GCRechargeGetPayMethodList, CGRechargePayDiItem,
                 GCRechargePayDiItem, CGRechargePaySiItem, GCRechargePaySiItem, CGRechargeExchangeInfo,
                 GCRechargeExchangeInfo, CGRechargePaySiNeedDi, GCRechargePaySiNeedDi,
                 GCRechargeGetWeixinPayInfo, GCRechargeGetIapInfo, CGRechargeSendIapResult,
                 GCRechargeSendIapResult, GCRechargePayDiResult, GCRechargePaySiNeedDiResult>;

}  // namespace moonharbor
