/*
 * Turns each request into one message for Network::sendMsg and hands back nothing. No method here
 * writes a balance, a list or an order, so a caller must wait for the fields to be refreshed
 * instead of reading them right after the call.
 */
#include "modules/recharge/Recharge.h"

#include "core/net/Network.h"
#include "native/Device.h"

namespace moonharbor {
namespace {

// Only iOS gets 2; Android and whatever else the device may be share 1.
int platformCode() {
    return Device::getInstance().isIos() ? 2 : 1;
}

}  // namespace

void Recharge::getDataList() {
    Network::sendMsg(CGRechargeGetDataList{.platform = platformCode()});
}

void Recharge::getPayMethodList() {
    Network::sendMsg(CGRechargeGetPayMethodList{.platform = platformCode()});
}

void Recharge::getExchangeInfo() {
    Network::sendMsg(CGRechargeExchangeInfo{});
}

void Recharge::getMoneyInfo() {
    Network::sendMsg(CGRechargeGetMoneyInfo{});
}

void Recharge::payDi(int id, RechargeDefine::PayMethod payMethod) {
    Network::sendMsg(CGRechargePayDiItem{.id = id, .payMethod = payMethod});
}

void Recharge::paySi(int id) {
    Network::sendMsg(CGRechargePaySiItem{.id = id});
}

void Recharge::paySiNeedDi(int siId, int diId, bool isAuto, RechargeDefine::PayMethod payMethod) {
    Network::sendMsg(
        CGRechargePaySiNeedDi{.siId = siId, .diId = diId, .isAuto = isAuto, .payMethod = payMethod});
}

void Recharge::sendIapResult(std::string code) {
    // The order id is read at the moment of sending; the caller passes only the code.
    Network::sendMsg(
        CGRechargeSendIapResult{.orderId = getInstance().purchase.currentOrderId(), .code = std::move(code)});
}

}  // namespace moonharbor
