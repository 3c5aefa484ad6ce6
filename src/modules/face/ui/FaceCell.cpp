#include "modules/face/ui/FaceCell.h"

#include <algorithm>

#include "core/ui/Label.h"
#include "engine/scene/SpriteNode.h"

namespace moonharbor {
namespace {

constexpr Color kSilverDigits{133, 132, 132};

}  // namespace

FaceCell::FaceCell(std::string_view skinPath, const std::string& sheet) : Control(skinPath, {sheet}) {
    setSelected(false);
}

void FaceCell::centerIn(Control& slot) {
    const Size size = slot.getContentSize();
    setAnchorPoint(0.5f, 0.5f);
    setPosition(size.width / 2, size.height / 2);

    // No further than the cell's frame: a wider box would swallow taps on the edge of the next cell.
    slot.adjustTouchBox((getContentSize().width - size.width) / 2);
}

void FaceCell::showPrice(const FaceItem* row, bool owned) {
    using enum FaceItem::Coin;
    const FaceItem::Coin coin = row && !owned ? row->coinType : General;
    showInBar("itemHasText", owned);
    showInBar("moneyTips", coin == Silver);
    showInBar("rmbTips", coin == Diamond);
    showInBar("freeText", coin == Free);
    showInBar("freeTimeText", coin == FreeForNow);

    auto& digits = itemBar_.child<Label>("itemMoneyText");
    const bool priced = coin == Silver || coin == Diamond;
    digits.setVisible(priced);
    if (priced) digits.setString(row->price);
    if (coin == Silver) digits.setColor(kSilverDigits);
}

void FaceCell::showThumbnail(const FaceItem& row, Rect area) {
    // A name with no file shows no picture, as a file that does not load.
    const auto file = pictureFile(row.part(), row.descIcon());
    const auto thumbnail = file ? engine::SpriteNode::fromFile(*file) : nullptr;
    if (!thumbnail) return;
    const Size size = thumbnail->getContentSize();
    thumbnail->setScale(std::min(area.width / size.width, area.height / size.height));
    thumbnail->setPosition(area.center());
    itemBar_.child<DisplayObject>("itemHeaderBg").node().addChild(thumbnail);
}

void FaceCell::showInBar(std::string_view childName, bool visible) {
    itemBar_.child<DisplayObject>(childName).setVisible(visible);
}

}  // namespace moonharbor
