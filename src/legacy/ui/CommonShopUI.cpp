/*
 * Runs a shop screen from its rows to the purchase. refreshShopData() stores the rows and lays out
 * one cell for each, so that cells_[i] always shows shopData_[i]. Touching a ware checks its state
 * and the balance, fills the panel and remembers the row's id in offered_; confirming takes that
 * id out and hands it to onBuy(). A timer counts cd_ down beside this and calls refreshQuery() at
 * zero. The base hooks for buying and refreshing merely write a trace, so a derived shop has to
 * override them to do anything.
 */
#include "legacy/ui/CommonShopUI.h"

#include <algorithm>

#include "core/managers/UIManager.h"
#include "core/ui/Picture.h"
#include "core/utils/Calendar.h"
#include "core/utils/DateTools.h"
#include "core/utils/Toasts.h"
#include "engine/base/Log.h"
#include "legacy/config/ItemConfig.h"
#include "legacy/item/BagData.h"
#include "legacy/ports/PlayerFields.h"
#include "legacy/ui/ActionUI.h"
#include "legacy/ui/Cells.h"
#include "legacy/ui/Children.h"
#include "legacy/ui/CommonGrid.h"

namespace moonharbor::legacy {

namespace {

constexpr int kColumns = 4;
constexpr float kLayoutTextHeight = 15;  // what the layout allows for each description
// Taken once from the width of the text, and added twice to the height of its backing.
constexpr float kDescPadding = 10;

/// Has empty texts for an unknown id.
ItemConfig::Row itemOf(const ShopRow& row) {
    const auto* item = ItemConfig::find(row.itemId);
    return item ? *item : ItemConfig::Row{};
}

int countOwned(int itemId) {
    if (itemId == ItemConfig::kSkillRage) return PlayerFields::getInstance().skillRage;
    if (itemId == ItemConfig::kSkillAssist) return PlayerFields::getInstance().skillAssist;
    return BagData::getInstance().getItemNumByItemId(itemId);
}

void showSoldMarks(Control& cell, bool sold) {
    for (const char* mark : {"shouxinicon", "status2"}) {
        cell.child<DisplayObject>(mark).setVisible(sold);
    }
}

}  // namespace

CommonShopUI::CommonShopUI() : Control("res/common/CommonShopSkin", {"res/common/CommonShop.plist"}) {}

void CommonShopUI::init() {
    setTitle();
    setRefreshTime(static_cast<int>(Common::GetTodayTime(24) - DateTools::getTime()));
    // setRefreshTime() has just written a time through tick(); this blanks it until the next tick.
    countdown_.setString("");
    openTimer();
    initPanel();

    hideChildren(*this, {"moneyLabel", "moneyLabel2", "channel"});
    child<List>("shopList").setBgVisiable(false);
    child("back").addEventListener(Event::Click, &CommonShopUI::onClose, this);
    child("shuaxin").addEventListener(Event::Click, &CommonShopUI::onRefresh, this);
}

void CommonShopUI::initPanel() {
    panel_.setVisible(false);
    const float width = panel_.child<DisplayObject>("xbt6").getContentSize().width - kDescPadding;
    for (const char* text : {"txtDesc", "txtsm"}) {
        // A height of 0 lets the label grow with its wrapped text, and showDescription() relies on
        // measuring that height.
        panel_.child<Label>(text).setDimensions(width, 0);
    }
    panel_.child("buy").addEventListener(Event::Click, &CommonShopUI::onConfirm, this);
}

void CommonShopUI::setTitle(std::string_view title) {
    for (const auto& picture : child("bg").getChildren()) {
        picture->setVisible(picture->name == title);
    }
}

void CommonShopUI::onClose() {
    UIManager::getInstance().removeUI(*this);
}

void CommonShopUI::setRefreshTime(int seconds) {
    // With 0 the tick() below would reach zero at once and ask for a refresh before any timer ran.
    require(seconds >= 1, "the countdown needs at least a second");
    // One too many, because the tick() called directly takes it off again. From 3 the label shows
    // 3 at once, then 2, 1 and 0 on the three timer calls, the last of which calls refreshQuery().
    cd_ = seconds + 1;
    tick();
    addTimer(&CommonShopUI::tick, 1, seconds, this);
}

void CommonShopUI::tick() {
    --cd_;
    countdown_.setString(Common::getDCTime(cd_) + "后自动刷新");
    if (cd_ == 0) refreshQuery();
}

// Rows may arrive when the screen is no longer alive, and are then dropped. The list gets new rows
// here, so the old cell pointers are replaced before any cell is filled. Ten wares in four columns
// make three rows, with the last two cells hidden.
void CommonShopUI::refreshShopData(std::vector<ShopRow> shopData) {
    if (!alive()) return;
    shopData_ = std::move(shopData);
    cells_ = layOutCells(child<List>("shopList"), static_cast<int>(shopData_.size()), kColumns);
    for (std::size_t index = 0; index < shopData_.size(); ++index) {
        fillCell(index);
    }
}

void CommonShopUI::fillCell(std::size_t index) {
    const ShopRow& row = shopData_[index];
    Control& cell = *cells_[index];

    auto& icon = CommonGrid::bind(cell.child("gezi"));
    // Goes before setItemNum(), whose label takes its inset from the scale found here.
    icon.setItemIcon(row.itemId, CommonGrid::kDescIcon);
    icon.setItemNum(row.cnt);

    auto& caption = cell.child<Label>("txtname");
    caption.setAnchorPoint(0.5f, 0);
    caption.setString(itemOf(row).name);
    cell.child<Label>("txtprice").setString(row.price);
    hideChildren(cell, {"txttab", "tab"});
    setShopItemCoin(cell.child<DisplayObject>("jinbi"), row.id);

    showSoldMarks(cell, row.buy != 0);
    // The listener keeps the index and looks the row up when touched, so it sees a `buy` that has
    // changed since. A row already bought gets no listener at all.
    if (row.buy == 0)
        cell.addEventListener(
            Event::Released, [this, index] { onWareTouched(shopData_[index]); }, this);
}

// Finds the row through isEqual(), which a shop may override, and does nothing for an unknown id.
// The cell's listener stays, so onWareTouched() is what turns further touches away.
void CommonShopUI::setShopItemBuyState(int shopId) {
    const auto row =
        std::ranges::find_if(shopData_, [&](const ShopRow& each) { return isEqual(each, shopId); });
    if (!alive() || row == shopData_.end()) return;
    row->buy = 1;
    showSoldMarks(*cells_[row - shopData_.begin()], true);
}

void CommonShopUI::onWareTouched(const ShopRow& row) {
    if (row.buy != 0) return Common::showMsg("已经购买过");
    // The price may equal the balance: 50 buys a ware for 50.
    if (const auto money = getOwnMoney(); money && *money < row.price) return Common::showMsg("积分不足");
    openPanel(row);
}

void CommonShopUI::openPanel(const ShopRow& row) {
    const ItemConfig::Row item = itemOf(row);
    CommonGrid::bind(panel_.child("grid")).setItemIcon(row.itemId, CommonGrid::kDescIcon);
    panel_.child<Label>("txtname").setString(item.name);
    panel_.child<Label>("uprice.tabsz").setString(countOwned(row.itemId));
    panel_.child<Label>("dprice.tabsz").setString(row.price);
    showDescription(item.desc, item.extraDesc);
    setShopItemCoin(panel_.child<DisplayObject>("dprice.jbbicon"), row.id);

    // The id is kept and not the index, so new shop data that arrives while the panel is open
    // cannot make it point to another row.
    offered_ = row.id;
    ActionUI::show(panel_, ActionUI::Effect::Scale);
}

// Fits the panel to the text. If the description is 45 high, shift is 45 - 15 = 30: text and
// backing have their y lowered by 30, and the backing becomes 45 + 2 * 10 = 65 high. An extra text
// 25 high is lowered by its own surplus too, 30 + 10 = 40.
void CommonShopUI::showDescription(std::string_view desc, std::string_view extraDesc) {
    auto& text = panel_.child<Label>("txtDesc");
    text.setString(desc);
    const float height = text.getContentSize().height;
    const float shift = height - kLayoutTextHeight;
    // Counted from the skin's y and not from the current one, or the shifts would add up with each
    // opening.
    text.setPositionY(text.getSkin()->y - shift);

    auto& backing = panel_.child<Picture>("xbt6");
    backing.setContentSize({backing.getContentSize().width, height + 2 * kDescPadding});
    backing.setPositionY(backing.getSkin()->y - shift);

    auto& extra = panel_.child<Label>("txtsm");
    extra.setString(extraDesc);
    extra.setPositionY(extra.getSkin()->y - shift - (extra.getContentSize().height - kLayoutTextHeight));
}

void CommonShopUI::onConfirm() {
    // The button can still be hit while the panel shrinks.
    const auto shopId = std::exchange(offered_, std::nullopt);
    // A second click finds the id already taken and ends here, so one opening of the panel leads
    // to at most one onBuy().
    if (!shopId) return;
    ActionUI::hide(panel_, ActionUI::Effect::Scale);
    onBuy(*shopId);
}

void CommonShopUI::onBuy(int) {
    trace("CommonShopUI onBuy");
}

void CommonShopUI::refreshQuery() {
    trace("CommonShopUI:refreshQuery");
}

void CommonShopUI::onRefresh() {
    trace("onRefresh");
}

}  // namespace moonharbor::legacy
