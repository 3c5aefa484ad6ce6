/*
 * Makes five different pop-ups out of one skin: open() puts the new one on its parent and then
 * calls setUp(), which shows the panel for the tag and wires its buttons. The pop-ups over the
 * shop read the tapped product back from the parent RechargeUI and order through Recharge. The two
 * shortage pop-ups send no order; they lead the parent ShopHost to the shop. The payment choice
 * has a name of its own, so it can lie over a BuyDi offer and order what that offers.
 */
#include "modules/recharge/ui/RechargePopUI.h"

#include <algorithm>

#include "core/ui/Controls.h"
#include "core/ui/OneLine.h"
#include "core/utils/Common.h"
#include "modules/recharge/Recharge.h"
#include "modules/recharge/ui/RechargeUI.h"

namespace moonharbor {
namespace {

using namespace RechargeDefine;

constexpr int kZOrder = 10000;
constexpr std::uint8_t kMaskOpacity = 102;

// Four tags share kPopName, so opening a Confirm takes away a BuyDi, while opening PayMethod
// leaves it in place.
std::string_view nameOf(RechargePopUI::Tag tag) {
    return tag == RechargePopUI::Tag::PayMethod ? kPayMethodPopName : kPopName;
}

}  // namespace

RechargePopUI& RechargePopUI::open(Control& top, Tag tag, std::optional<Product> needData) {
    // Removing first keeps one child to a name, which find() counts on, as it looks up a single
    // child.
    top.removeChildByName(nameOf(tag));
    auto& popUp = top.addChild(make<RechargePopUI>(tag, std::move(needData)), kZOrder);
    // Cannot move into the constructor: the Confirm panel reads its product from the parent, which
    // exists only after addChild().
    popUp.setUp();
    return popUp;
}

RechargePopUI* RechargePopUI::find(const Control& top, Tag tag) {
    auto* popUp = top.getChild<RechargePopUI>(nameOf(tag));
    // The name alone is not enough: with a Confirm open, a search for BuyDi finds that pop-up by
    // name and must still answer null.
    return popUp && popUp->tag_ == tag ? popUp : nullptr;
}

RechargePopUI::RechargePopUI(Tag tag, std::optional<Product> needData)
    : Control("res/recharge/RechargePopSkin", {"res/recharge/RechargePop.plist"}),
      tag_(tag),
      needData_(std::move(needData)) {
    name = nameOf(tag);
}

bool RechargePopUI::touch(TouchRecord& record) {
    return Common::outSideTouch(*this, record);
}

void RechargePopUI::setUp() {
    child<Image9>("mask").setOpacity(kMaskOpacity);
    switch (tag_) {
        case Tag::PayMethod: return setUpPayMethod();
        case Tag::Confirm: return setUpConfirm();
        case Tag::BuyDi: return setUpBuyDi();
        case Tag::DiamondsShort: return setUpShortOf(Currency::Diamonds, kDiamondsShortText, "购买钻石");
        case Tag::SilverShort: return setUpShortOf(Currency::Silver, "你的银币不足(⊙o⊙)…额", "兑换银币");
    }
}

// Expects the panels to be direct children, and each panel used here to have its own "close"
// button.
Control& RechargePopUI::showPanel(std::string_view panelName) {
    for (Control* panel : getChildrenByType<Control>()) {
        panel->setVisible(panel->name == panelName);
    }
    Control& panel = child(panelName);
    panel.child<Button>("close").addEventListener(Event::Released, &RechargePopUI::removeFromParent, this);
    return panel;
}

RechargeUI& RechargePopUI::shop() const {
    // Only for the tags opened over the shop. Under another kind of parent the reference cast
    // throws std::bad_cast.
    return dynamic_cast<RechargeUI&>(*getParent());
}

void RechargePopUI::setUpPayMethod() {
    Control& panel = showPanel("PayMethodPop");
    panel.child<Button>("wxPay").addEventListener(Event::Released, &RechargePopUI::onWeixinPay, this);
    panel.child<Button>("aliPay").addEventListener(Event::Released, &RechargePopUI::onAliPay, this);
}

// The pop-up does not know what is being paid for; the shop's page tells. On the diamond page it
// is the pack tapped last, on the silver page the BuyDi offer still open under this pop-up. If
// that offer is gone, nothing is sent.
void RechargePopUI::onWeixinPay() {
    if (shop().isDiPage()) {
        Recharge::payDi(shop().diData().data.id, kWeixinPay);
    } else if (const auto* offer = find(shop(), Tag::BuyDi)) {
        offer->orderMissingDiamonds(kWeixinPay);
    }
}

void RechargePopUI::onAliPay() {
    const auto& methods = Recharge::getInstance().payMethodList;
    // Decides only which message is shown; neither case sends an order.
    const bool listed = std::ranges::count(methods, kAliPay, &PayMethodInfo::id) > 0;
    Common::showMsg(listed ? "暂不支持支付宝支付" : "暂不支持此支付方式");
}

void RechargePopUI::setUpConfirm() {
    Control& panel = showPanel("ConfirmPop");
    const Product& silver = shop().siData();
    showOnOneLine(panel.child<Label>("confirm1Txt"), silver.shortPrice());
    showOnOneLine(panel.child<Label>("confirm2Txt"), std::to_string(silver.data.goodsCount));
    // The id is copied into the handler, so the order stays with the product whose price this
    // panel shows, whatever the shop remembers later.
    panel.child<Button>("confirm").addEventListener(Event::Released,
                                                    [id = silver.data.id] { Recharge::paySi(id); });
}

void RechargePopUI::setUpBuyDi() {
    Control& panel = showPanel("BuyDiPop");
    showOnOneLine(panel.child<Label>("buyDiPriceTxt"), pack().shortPrice());
    showOnOneLine(panel.child<Label>("buyDiCountTxt"), std::to_string(pack().data.goodsCount));
    panel.child<Button>("autoBuySi").addEventListener(Event::Released, &RechargePopUI::onToggleAuto, this);
    panel.child<Button>("buyDi").addEventListener(Event::Released, &RechargePopUI::onBuyDi, this);
}

const Product& RechargePopUI::pack() const {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a BuyDi without one breaks open()'s contract
    return needData_.value();
}

void RechargePopUI::onToggleAuto() {
    // The flag starts as true, so the first tap turns it off and shows the Disable state; an order
    // sent after that carries isAuto = false.
    isAuto_ = !isAuto_;
    child<Button>("BuyDiPop.autoBuySi").setState(isAuto_ ? State::Normal : State::Disable);
}

void RechargePopUI::onBuyDi() {
    // On Android this only opens the payment pop-up and gets no method back. The order then comes
    // from onWeixinPay() of that pop-up, which finds this one and calls orderMissingDiamonds() on
    // it, so this one has to stay open.
    if (const auto method = shop().choosePayMethod()) orderMissingDiamonds(*method);
}

void RechargePopUI::orderMissingDiamonds(PayMethod payMethod) const {
    // Names both products: the silver pack the player tapped and the diamond pack offered to make
    // up the difference.
    Recharge::paySiNeedDi(shop().siData().data.id, pack().data.id, isAuto_, payMethod);
}

void RechargePopUI::setUpShortOf(Currency currency, std::string_view tip, std::string_view caption) {
    Control& panel = showPanel("TipPop");
    panel.child<Label>("tipTxt").setString(tip);
    panel.child<Label>("goto.gotoTxt").setString(caption);
    const auto goToShop = [this, currency] {
        // The host is fetched before removeFromParent(), after which there is no parent left to
        // ask.
        auto& host = dynamic_cast<ShopHost&>(*getParent());
        removeFromParent();
        host.showRecharge(currency);
    };
    panel.child<Button>("goto").addEventListener(Event::Released, goToShop, this);
}

}  // namespace moonharbor
