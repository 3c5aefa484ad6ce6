/*
 * Runs the shop's screen: init() selects a page, sends the requests for lists and balances and
 * wires the controls, while showContent() and buildMoneyInfo() draw what Recharge holds when they
 * are called. A tapped price arrives in buyDiamonds() or buySilver(), which keep the product for
 * the pop-ups to read back and then order it or open a pop-up. page_ decides both which products
 * are listed and what the payment pop-up orders. Leaving either replaces the scene or uncovers the
 * host below.
 */
#include "modules/recharge/ui/RechargeUI.h"

#include <fmt/core.h>

#include "core/base/Stage.h"
#include "core/ui/Controls.h"
#include "core/ui/OneLine.h"
#include "core/utils/Common.h"
#include "modules/recharge/Recharge.h"
#include "modules/recharge/ui/RechargeItemUI.h"
#include "modules/recharge/ui/RechargePopUI.h"
#include "native/Device.h"
#include "scene/MainScene.h"

namespace moonharbor {
namespace {

constexpr float kRowPitch = 228;
// Added for the silver tab only: with the tabs at 100 and 300, the underline stands at 100 or at
// 290.
constexpr float kSilverUnderlineShift = -10;
constexpr float kBackTouchMargin = 30;  // reaches the rim of the disc behind the arrow

}  // namespace

RechargeUI::RechargeUI(Currency page, Origin fromScene)
    : Control("res/recharge/RechargeSkin", {"res/recharge/Recharge.plist"}),
      page_(page),
      fromScene_(fromScene) {
    name = RechargeDefine::kShopName;
}

void RechargeUI::init() {
    // "item1" is hidden but must stay in the layout, since showContent() takes the size and first
    // position of the rows from its skin.
    for (const auto* unused : {"agreeTxt", "di.conBg", "di.diCon.conBg", "di.diCon.item1"}) {
        child<DisplayObject>(unused).setVisible(false);
    }
    selectPage(page_);
    onWindowResized();

    Recharge::getDataList();
    Recharge::getPayMethodList();
    Recharge::getExchangeInfo();
    Recharge::getMoneyInfo();

    auto& back = child<Button>("back");
    back.adjustTouchBox(kBackTouchMargin);
    back.addEventListener(Event::Released, &RechargeUI::onBack, this);
    child("category").addEventListener(Event::Change, &RechargeUI::onPageChange, this);
}

void RechargeUI::onWindowResized() {
    // The editor is centred itself.
    if (fromScene_ == Origin::None) setPositionX((Stage::getInstance().width() - getSkin()->width) / 2);
}

void RechargeUI::selectPage(Currency page) {
    // Set first, because isDiPage() reads it in the lines below.
    page_ = page;
    auto& diamonds = child<RadioButton>("category.cb1");
    auto& silver = child<RadioButton>("category.cb2");
    diamonds.setSelected(isDiPage());
    silver.setSelected(!isDiPage());
    child<Image>("currentSelected")
        .setPositionX(isDiPage() ? diamonds.getPositionX() : silver.getPositionX() + kSilverUnderlineShift);
}

void RechargeUI::onPageChange() {
    selectPage(child<RadioButton>("category.cb1").getSelected() ? Currency::Diamonds : Currency::Silver);
    showContent();
}

void RechargeUI::buildMoneyInfo() {
    showOnOneLine(child<Label>("money.rmb"), std::to_string(Recharge::getInstance().diCount));
    showOnOneLine(child<Label>("money.money"), std::to_string(Recharge::getInstance().siCount));
}

void RechargeUI::showContent() {
    // The exchange empties rows_ before the first row is removed, so no pointer to a removed row
    // stays behind in it.
    for (Control* row : std::exchange(rows_, {})) {
        row->removeFromParent();
    }
    Control& list = child("di.diCon");
    const Skin& pattern = *list.child("item1").getSkin();
    // Rows run downwards from the pattern: with its y at 600 they lie at 600, 372 and 144.
    float y = pattern.y;
    for (const Product& product : Recharge::getInstance().dataList.page(page_)) {
        // An id that is listed twice gets one row, and leaves its second place empty.
        if (const auto rowName = fmt::format("editItem{}", product.data.id); !list.getChild(rowName)) {
            Control& row = list.addChild(Common::createControl(rowName, pattern.width, pattern.height));
            row.setPosition(pattern.x, y);
            if (isDiPage()) {
                row.addChild(make<RechargeDiItemUI>(product, *this));
            } else {
                row.addChild(make<RechargeSiItemUI>(product, *this));
            }
            rows_.push_back(&row);
        }
        y -= kRowPitch;
    }
}

void RechargeUI::buyDiamonds(const Product& product) {
    // Kept before the method is chosen: on Android the order is sent later, by the payment pop-up,
    // which asks diData() for the pack.
    diData_ = product;
    if (const auto method = choosePayMethod()) Recharge::payDi(product.data.id, *method);
}

void RechargeUI::buySilver(const Product& product) {
    siData_ = product;
    // An exact match is enough: 60 diamonds cover a price of 60, while a price of 61 leads to the
    // offer for the missing one.
    if (product.price <= Recharge::getInstance().diCount) {
        showConfirm();
    } else {
        showSiTip();
    }
}

std::optional<RechargeDefine::PayMethod> RechargeUI::choosePayMethod() {
    const Device& device = Device::getInstance();
    if (device.isAndroid()) {
        showPayMethod();
        return std::nullopt;
    }
    Common::showMsg(device.isIos() ? "正在准备购买，请稍等..." : "正在购买...");
    // kNoPayment is 0 but still a filled optional, so callers testing the result go on and order;
    // only the empty answer on Android stops them.
    return device.isIos() ? RechargeDefine::kAppStore : RechargeDefine::kNoPayment;
}

void RechargeUI::showPayMethod() {
    RechargePopUI::open(*this, RechargePopUI::Tag::PayMethod);
}

void RechargeUI::showConfirm() {
    RechargePopUI::open(*this, RechargePopUI::Tag::Confirm);
}

void RechargeUI::showSiTip() {
    auto& recharge = Recharge::getInstance();
    // A price of 100 with 30 diamonds asks for an offer for 70. buySilver() comes here only when
    // the price is higher than the balance, so the difference is above zero.
    auto offer = recharge.dataList.offerFor(siData().price - recharge.diCount);
    if (!offer) return Common::showMsg(RechargeDefine::kDiamondsShortText);
    RechargePopUI::open(*this, RechargePopUI::Tag::BuyDi, std::move(offer));
}

void RechargeUI::onBack() {
    // A new lobby shows the balances as they are now.
    if (fromScene_ == Origin::None) return Stage::getInstance().replaceScene(make<MainScene>());

    // Fetched while the shop still has a parent. The host then redraws the balances, which may
    // have changed while the shop covered it.
    auto& host = dynamic_cast<ShopHost&>(*getParent());
    removeFromParent();
    host.buildMoneyInfo();
    host.goBuy();
}

}  // namespace moonharbor
