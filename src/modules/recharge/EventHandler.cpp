/*
 * Carries a purchase from the server's order to its confirmation. An App Store payment needs two
 * messages, the order and the store product; each handler stores its part in the shared Purchase
 * and tries doIap, which pays once both are there. The payment callbacks complete nothing: that is
 * left to the server's result messages, which clear the purchase and ask for new balances. Screens
 * are looked up as a message arrives, so Recharge is updated even when none is there to redraw.
 */
#include "modules/recharge/EventHandler.h"

#include "core/base/Scene.h"
#include "core/base/Stage.h"
#include "core/utils/Common.h"
#include "engine/base/Log.h"
#include "modules/master/Master.h"
#include "modules/recharge/Recharge.h"
#include "modules/recharge/ui/RechargePopUI.h"
#include "modules/recharge/ui/RechargeUI.h"
#include "native/TZApple.h"
#include "native/TZWeixin.h"
#include "platform/Config.h"

namespace moonharbor {
namespace {

using namespace RechargeDefine;
using Tag = RechargePopUI::Tag;

constexpr std::string_view kBoughtText = "购买成功(*^▽^*)";

Purchase& purchase() {
    return Recharge::getInstance().purchase;
}

/// Pop-ups of several tags share a name, and a late reply must not close one that it is not about.
RechargePopUI* findPopUp(Tag tag) {
    const Control* screen = RechargeEventHandler::getCurrentUI();
    return screen ? RechargePopUI::find(*screen, tag) : nullptr;
}

// Only logs the outcome. The purchase stays as it is until the server's result arrives.
void onWXPayResult(const TZ::WeixinResult& result) {
    trace("WeChat Pay ended with code {}", result.code.value_or("none"));
}

void onIAPPayResult(const TZ::AppleResult& result) {
    // Being paid keeps the purchase, since the server has yet to confirm it.
    if (result.code == TZ::TZApple::kPaid) return Common::showMsg("请稍等...");
    // Cancelling and failing both end here, so the old ids cannot pair up with those of a later
    // purchase.
    purchase().clear();
    if (result.code == TZ::TZApple::kCancelled) return Common::showMsg("取消购买_(:ι」∠)_");
    Common::showMsg("支付异常:%s", result.code);
}

void doIap() {
    // Runs on the arrival of either id. The first call finds the other one missing and returns;
    // the second claims the pair, so a further call cannot pay for it again.
    if (!purchase().claimStorePayment()) return;
    auto& store = TZ::TZApple::getInst();
    // Registered before pay, so that the handler is in place for whatever result follows.
    store.registerScriptHandler(onIAPPayResult);
    store.pay(purchase().currentOrderId(), purchase().currentProductId(),
              std::to_string(Config::getInstance().ClientType.value_or(0)), purchase().storeUrl());
}

void doPayInfoResult(int payMethod, const std::string& orderId) {
    purchase().setOrder(orderId);
    // WeChat Pay starts from its own message instead, in onGCRechargeGetWeixinPayInfo.
    if (payMethod == kAppStore) doIap();
}

void finishPurchase() {
    if (auto* payMethods = findPopUp(Tag::PayMethod)) payMethods->removeFromParent();
    purchase().clear();
    // The new balances are requested from the server, not worked out here.
    Recharge::getMoneyInfo();
}

}  // namespace

void RechargeEventHandler::onGCRechargeGetDataList(const GCRechargeGetDataList& message) {
    Recharge::getInstance().dataList.replace(message.dataList);
    // The cast gives null both for no screen and for a screen other than the shop; the new list is
    // kept either way.
    if (auto* shop = dynamic_cast<RechargeUI*>(getCurrentUI())) shop->showContent();
}

void RechargeEventHandler::onGCRechargeGetMoneyInfo(const GCRechargeGetMoneyInfo& message) {
    Recharge::getInstance().diCount = message.diCount;
    Recharge::getInstance().siCount = message.siCount;
    // Master holds the same two balances, diamonds as rmb and silver coins as money, so both
    // copies must be set together.
    Master::getInstance().setRmb(message.diCount);
    Master::getInstance().setMoney(message.siCount);
    // Casting to the interface lets the shop and other modules' screens redraw without being named
    // here.
    if (auto* screen = dynamic_cast<BalanceScreen*>(getCurrentUI())) screen->buildMoneyInfo();
}

void RechargeEventHandler::onGCRechargeGetPayMethodList(const GCRechargeGetPayMethodList& message) {
    Recharge::getInstance().payMethodList = message.methodList;
}

void RechargeEventHandler::onGCRechargeExchangeInfo(const GCRechargeExchangeInfo& message) {
    auto& recharge = Recharge::getInstance();
    for (const auto& [type, num] : message.list) {
        // A type that is neither currency matches no case and changes nothing.
        switch (static_cast<Currency>(type)) {
            case Currency::Diamonds: recharge.diExchangeNum = num; break;
            case Currency::Silver: recharge.siExchangeNum = num; break;
        }
    }
}

void RechargeEventHandler::onGCRechargePayDiItem(const GCRechargePayDiItem& message) {
    if (message.ret == kOk) doPayInfoResult(message.payMethod, message.orderId);
}

void RechargeEventHandler::onGCRechargePaySiNeedDi(const GCRechargePaySiNeedDi& message) {
    if (message.ret == kOk) doPayInfoResult(message.payMethod, message.orderId);
}

void RechargeEventHandler::onGCRechargeGetWeixinPayInfo(const GCRechargeGetWeixinPayInfo& message) {
    auto& weixin = TZ::TZWeixin::getInst();
    weixin.registerScriptHandler(onWXPayResult);
    weixin.pay(message.prepayId, message.nonceStr, message.timeStamp, message.sign);
}

void RechargeEventHandler::onGCRechargeGetIapInfo(const GCRechargeGetIapInfo& message) {
    // If the product comes before the order, doIap returns here and the payment starts from
    // doPayInfoResult.
    purchase().setStoreProduct(message.pid, message.storeUrl);
    doIap();
}

void RechargeEventHandler::onGCRechargePaySiItem(const GCRechargePaySiItem& message) {
    if (message.ret != kOk) return;
    Recharge::getMoneyInfo();
    // The success text appears only while the confirmation is still open; the balances are
    // refreshed regardless.
    if (auto* confirmation = findPopUp(Tag::Confirm)) {
        Common::showMsg("兑换成功(*^▽^*)");
        confirmation->removeFromParent();
    }
}

void RechargeEventHandler::onGCRechargePayDiResult(const GCRechargePayDiResult& message) {
    if (message.ret != kOk) return;
    finishPurchase();
    Common::showMsg(kBoughtText);
}

void RechargeEventHandler::onGCRechargePaySiNeedDiResult(const GCRechargePaySiNeedDiResult& message) {
    if (message.ret != kOk) return;
    finishPurchase();
    if (auto* offer = findPopUp(Tag::BuyDi)) {
        // The flag is read before the offer is removed, as removal may destroy it.
        Common::showMsg(offer->isAuto() ? "购买并兑换成功(*^▽^*)" : kBoughtText);
        offer->removeFromParent();
    }
}

Control* RechargeEventHandler::getCurrentUI() {
    Scene* scene = Stage::getInstance().getCurrentScene();
    if (!scene) return nullptr;
    Control& root = scene->getUI();
    // The room itself never counts: without the role-grab pop-up the result is null.
    if (root.name == "Room") return root.getChild<Control>("GrabRole");
    if (root.name == "Face") {
        // The shop opens as a child of the avatar editor and takes precedence over it while open.
        auto* shop = root.getChild<Control>(kShopName);
        return shop ? shop : &root;
    }
    // Any other root counts only if it is the shop itself.
    return dynamic_cast<RechargeUI*>(&root);
}

}  // namespace moonharbor
