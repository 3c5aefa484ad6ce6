/*
 * Builds a row from two controls: an outer one that the list measures, and inside it the item with
 * the visible parts. The text is set last and decides the height; the outer control grows by what
 * the text needs beyond its first height.
 */
#include "legacy/chat/ChatRow.h"

#include <algorithm>

#include "core/utils/DateTools.h"
#include "core/utils/Format.h"
#include "legacy/ui/CommonGrid.h"
#include "legacy/ui/Labels.h"
#include "modules/master/Master.h"

namespace moonharbor::legacy {

namespace {

constexpr float kHeadScale = 0.45f;
constexpr float kLevelGap = 20;

// Has the item's place and size but none of its contents, so the outer control can grow while the
// item is moved inside it.
SkinPtr wrapperOf(const Skin& item) {
    return shareSkin(
        {.name = "itemCtrl", .x = item.x, .y = item.y, .width = item.width, .height = item.height});
}

std::string privateTitle(const ChatItem& line) {
    return isOwnLine(line) ? Common::format("对 %s 说", line.receiverName)
                           : Common::format(" %s 对你说", line.senderName);
}

}  // namespace

// Compares accounts, not names.
bool isOwnLine(const ChatItem& line) {
    return line.senderAccount == Master::getInstance().getAccount();
}

ChatRow::ChatRow(const SkinPtr& itemSkin, const ChatItem& line, bool inPrivate)
    : Control(wrapperOf(*itemSkin)), item_(addChild(make<Control>(itemSkin))) {
    showTitle(line, inPrivate);
    item_.child<Label>("timeLabel").setString(DateTools::getCurrTimeMinute(line.time));
    CommonGrid::bind(head()).setBodyIcon(line.bodyId, kHeadScale);
    showContent(line.content);
}

void ChatRow::showTitle(const ChatItem& line, bool inPrivate) {
    auto& title = item_.child<Label>("nameLabel");
    title.setString(inPrivate ? privateTitle(line) : line.senderName);

    auto& level = item_.child<Label>("lvLabel");
    level.setVisible(!inPrivate);
    level.setString(Common::format("LV%d", line.lv));
    // The title must already be set, as its width counts: a title at 50 that is 80 wide puts the
    // level at 150.
    level.setPositionX(title.getPositionX() + title.getContentSize().width + kLevelGap);
}

void ChatRow::showContent(const std::string& content) {
    auto& text = item_.child<Label>("contentLabel");
    hangFromTop(text);
    // Measured before the content goes in, as the height the skin already allows for.
    const float oneLine = text.getContentSize().height;
    text.setString(content);
    // If the height was 20 and the text needs 60, the separator moves down by 40 and the row gets
    // 40 taller. Shorter text never shrinks the row.
    const float gain = std::max(0.f, text.getContentSize().height - oneLine);

    auto& separator = item_.child<DisplayObject>("line");
    separator.setPositionY(separator.getPositionY() - gain);
    setContentSize({getContentSize().width, getContentSize().height + gain});
    // Pins the item's top to the top of the taller row, so the added room opens below it.
    item_.setAnchorPoint(0, 1);
    item_.setPosition(0, getContentSize().height);
}

}  // namespace moonharbor::legacy
