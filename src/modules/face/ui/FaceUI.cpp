/*
 * Ties the editor together: the catalogue view reports pages and taps, the dresser works out the
 * look, and the preview, cells, tools and cart are redrawn from the result. The dresser exists
 * only once showFace() has found the own look in Face. Taps, colour picks and drags then pass
 * through it and end in showChangedLook(), which marks the look as unsaved. Leaving goes through
 * dropEdits(), which puts back the old look and empties the cart.
 */
#include "modules/face/ui/FaceUI.h"

#include <algorithm>
#include <cmath>

#include "core/base/Stage.h"
#include "core/utils/Toasts.h"
#include "modules/face/ui/FaceBuyPopUI.h"
#include "modules/face/ui/FaceColorPopUI.h"
#include "modules/face/ui/FaceQuitPopUI.h"
#include "modules/master/Master.h"
#include "modules/recharge/ui/RechargePopUI.h"
#include "modules/recharge/ui/RechargeUI.h"
#include "native/Device.h"
#include "scene/MainScene.h"

namespace moonharbor {
namespace {

constexpr int kToolZ = 100;
// The question about leaving lies above the checkout, and the shop above both.
constexpr int kCheckoutZ = 100;
constexpr int kQuestionZ = 10000;
constexpr int kShopZ = 99999;

constexpr std::uint8_t kMovePadOpacity = 102;  // 40 %
constexpr float kColorButtonScale = 1.2f;
constexpr float kBackTouchMargin = 20;
constexpr float kAddTouchMargin = 40;

constexpr float kLongestPull = 30;
constexpr float kPhonePullFactor = 0.06f;

}  // namespace

// The callbacks use the dresser, so no category may be selected before showFace() has made it.
FaceUI::FaceUI()
    : BaseSceneUI("res/face/FaceSkin", {"res/face/Face.plist"}),
      sex_(Master::getInstance().getSex() == MasterDefine::SEX_MALE ? FaceSex::Male : FaceSex::Female),
      catalogueView_(*this, catalogue_,
                     {.onPageShown = [this](FacePart part) { onPageShown(part); },
                      .onCellTapped = [this](const FaceItemUI& cell) { onCellTapped(cell); }}) {}

void FaceUI::initUI() {
    if (!face_.isSaveSuccess) face_.saveInfo();

    // The pad only shows which way a drag on the preview may go, so touches pass through it.
    auto& movePad = child("move");
    movePad.touchEnabled = false;
    movePad.reorder(kToolZ);
    movePad.child<DisplayObject>("moveBg").setOpacity(kMovePadOpacity);
    child("changeColor").reorder(kToolZ);
    child("changeColor").setScale(kColorButtonScale);
    child("share").setVisible(false);
    child("itemNum").touchEnabled = false;
    header_.touchEnabled = true;

    child("back").adjustTouchBox(kBackTouchMargin);
    child("money.addRmb").adjustTouchBox(kAddTouchMargin);
    child("money.addMoney").adjustTouchBox(kAddTouchMargin);

    buildMoneyInfo();
    // No category is selected yet, so tools() answers with its empty default and does not reach
    // for the dresser.
    showOperationArea();
    showCart();
    showFace();
    // Lets FaceLoadingUI hide itself and close its timer, so it is set last, when the widgets have
    // their contents.
    face_.isReady = true;
}

void FaceUI::initUIEvent() {
    header_.addEventListener(Event::TouchEvent, &FaceUI::onMove, this);
    child("changeColor").addEventListener(Event::Released, &FaceUI::onChangeColor, this);
    child("buy").addEventListener(Event::Released, &FaceUI::onSave, this);
    child("back").addEventListener(Event::Released, &FaceUI::onBack, this);
    child("money.addRmb").addEventListener(Event::Released, &FaceUI::onRecharge, this);
    child("money.addMoney").addEventListener(Event::Released, &FaceUI::onRechargeBySi, this);

    // The timer drives onFrame(), which rereads the designer's offsets; on a phone it is not
    // opened here.
    if (!Device::getInstance().isPhone()) {
        openTimer();
        addEventListener(Event::Frame, &FaceUI::onFrame, this);
    }
}

// Without the own look this only asks for it and returns, so it has to be called again once the
// look is there. With it, a new dresser is made and the look counts as saved.
void FaceUI::showFace() {
    if (!face_.myFaceData) return Face::getInfo();

    // Both pop-ups work on the dresser's current state, so they go before it is replaced.
    removeChildByName(FaceBuyPopUI::kName);
    removeChildByName(FaceColorPopUI::kName);
    dresser_.emplace(*face_.myFaceData, face_.cart, face_.colorInfo, sex_);
    setNeedSave(false);
    showCart();
    // Stays on the category in use, or starts with the first one. The preview is not drawn here
    // but in onPageShown(), when the view reports the page.
    catalogueView_.selectCategory(catalogueView_.smallType().value_or(FaceDefine::categoryX.front()));
}

void FaceUI::showBuySuccess() {
    removeChildByName(FaceBuyPopUI::kName);
    // Cells show ownership as well as price, so they are refreshed after a purchase. Without a
    // dresser there are no cells yet, and the loop does not reach for it.
    showCells();
    showCart();
    Face::getBuyList();

    // Whatever the player has tried on since paying is still unpaid, and must not be saved.
    if (!dresser_ || !face_.cart.empty()) return Common::showMsg(FaceDefine::FACE_BUY_RET_TIPS.front());
    doSaveInfo();
    Common::showMsg("购买并保存成功");
}

void FaceUI::buildMoneyInfo() {
    child<Label>("money.rmb").setString(Master::getInstance().getRmb());
    child<Label>("money.money").setString(Master::getInstance().getMoney());
}

void FaceUI::showRecharge(Currency currency) {
    addChild(make<RechargeUI>(currency, RechargeUI::Origin::Face), kShopZ);
}

// Buys the ticked entries of the open checkout; with no checkout or nothing ticked it does
// nothing. Both balances are tested before the look is touched: with 30 diamonds to pay and 20 in
// hand, the recharge pop-up opens and look and cart stay as they are.
void FaceUI::goBuy() {
    const auto* checkout = getChild<FaceBuyPopUI>(FaceBuyPopUI::kName);
    const auto ticked = checkout ? checkout->tickedEntries() : std::vector<CartEntry>{};
    if (ticked.empty()) return;

    const CartTotals totals = totalsOf(ticked);
    const Master& master = Master::getInstance();
    if (totals.diCount != 0 && master.getRmb() < totals.diCount) {
        RechargePopUI::open(*this, RechargePopUI::Tag::DiamondsShort);
        return;
    }
    if (totals.siCount != 0 && master.getMoney() < totals.siCount) {
        RechargePopUI::open(*this, RechargePopUI::Tag::SilverShort);
        return;
    }

    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): set with the look the dresser was made of
    dresser().keepOnly(ticked, *face_.oldMyFaceData);
    showChangedLook();
    face_.saveBuy(face_.cart.purchaseOf(ticked));
}

void FaceUI::changeColorX(FacePart part, const PaletteColor& colour) {
    dresser().changeColorX(part, colour);
    showChangedLook();
}

void FaceUI::goBack() {
    dropEdits();
    Stage::getInstance().replaceScene(make<MainScene>());
}

// Dropping the edits a second time, after goBack(), changes nothing.
void FaceUI::clear() {
    dropEdits();
    BaseSceneUI::clear();
}

void FaceUI::openTouches() {
    addEventListener(
        Event::MultiTouchEvent, [] {}, this);
}

// Turning to a page is no edit, so this redraws piece by piece instead of calling
// showChangedLook(), which would mark the look as unsaved. The part is selected first, because the
// layers and ticks are then asked of the dresser.
void FaceUI::onPageShown(FacePart part) {
    dresser().select(part);
    preview_.show(dresser().previewLayers());
    showCells();
    showOperationArea();
}

void FaceUI::onCellTapped(const FaceItemUI& cell) {
    dresser().tap(cell.part(), cell.data());
    showChangedLook();
}

void FaceUI::onMove(const TouchRecord& touch) {
    if (touch.etype != Event::Touch_moved) {
        // A touch-down sets the start and any other report but a move clears it, so moves without
        // a touch-down are ignored.
        startP_ = touch.etype == Event::Touch_began ? std::optional(touch.p) : std::nullopt;
        return;
    }
    const auto part = catalogueView_.smallType();
    if (!part || !startP_) return;
    const FaceDresser::Tools allowed = dresser().toolsFor(*part);
    if (!(allowed.sideways || allowed.upAndDown)) return;

    // The pull counts from the touch-down, so a finger held away from there moves the part on every report.
    const Vec2 pull = touch.p - *startP_;
    // The longer pull picks the axis, and a tie goes to Y. With both directions allowed, a pull of
    // (50, -20) runs along X and is cut to 30, which on a phone becomes 30 * 0.06 = 1.8.
    const bool alongX = allowed.sideways && std::abs(pull.x) > std::abs(pull.y);
    const float amount = std::clamp(alongX ? pull.x : pull.y, -kLongestPull, kLongestPull);
    dresser().moveX(*part, alongX ? FaceDresser::Axis::X : FaceDresser::Axis::Y,
                    Device::getInstance().isPhone() ? amount * kPhonePullFactor : amount);
    showChangedLook();
}

void FaceUI::onChangeColor() {
    // The button shows only for a selected part that takes a colour.
    if (const auto part = catalogueView_.smallType())
        addChild(make<FaceColorPopUI>(*this, *part, catalogue_.colorsOf(*part, face_.colorInfo)));
}

// Unpaid items lead to the checkout, and saving then follows from showBuySuccess(). With an empty
// cart the look is saved directly, but only if it has changed.
void FaceUI::onSave() {
    if (!face_.cart.empty()) {
        addChild(make<FaceBuyPopUI>(*this), kCheckoutZ);
    } else if (isNeedSave_) {
        doSaveInfo();
    }
}

void FaceUI::onBack() {
    if (!isNeedSave_) return goBack();
    addChild(make<FaceQuitPopUI>(*this), kQuestionZ);
}

void FaceUI::onFrame() {
    if (const auto part = catalogueView_.smallType()) preview_.loadData(*part, dresser().look()[*part].n);
}

void FaceUI::doSaveInfo() {
    face_.save();
    setNeedSave(false);
    Common::showMsg("保存成功");
}

// Restores the look and cart in Face but redraws nothing and keeps the dresser, so it suits only
// callers that are leaving the editor.
void FaceUI::dropEdits() {
    face_.myFaceData = face_.oldMyFaceData;
    face_.cart.clear();
}

void FaceUI::setNeedSave(bool needed) {
    isNeedSave_ = needed;
    child<DisplayObject>("buyReady").setVisible(!needed);
}

// The common end of an edit. Call it after the dresser has changed, since what it redraws is read
// from the dresser and the cart.
void FaceUI::showChangedLook() {
    setNeedSave(true);
    preview_.show(dresser().previewLayers());
    showCells();
    showOperationArea();
    showCart();
}

// Goes over the cells built so far; those of pages not yet shown are missing, which is why
// onPageShown() calls this again.
void FaceUI::showCells() {
    for (FaceItemUI* cell : catalogueView_.cells()) {
        cell->setSelected(dresser().isTicked(cell->part(), cell->data()));
        cell->showPrice(face_.cart);
    }
}

void FaceUI::showOperationArea() {
    const FaceDresser::Tools allowed = tools();
    child("changeColor").setVisible(allowed.changeColor);
    child("move").setVisible(allowed.sideways || allowed.upAndDown);
    child<DisplayObject>("move.move1").setVisible(allowed.upAndDown);
    child<DisplayObject>("move.move2").setVisible(allowed.sideways);
}

// With two entries the badge shows 2 and the button offers to buy; with none the badge is hidden
// and the button offers to save.
void FaceUI::showCart() {
    child("itemNum").setVisible(!face_.cart.empty());
    child<Label>("itemNum.itemNumText").setString(face_.cart.entries().size());
    child<Label>("buy.buyText").setString(face_.cart.empty() ? "保存形象" : "购买形象");
}

// A selected part implies a dresser, because showFace() makes the dresser before it selects a
// category.
FaceDresser::Tools FaceUI::tools() const {
    const auto part = catalogueView_.smallType();
    return part ? dresser().toolsFor(*part) : FaceDresser::Tools{};
}

}  // namespace moonharbor
