/*
 * Runs a panel that slides in and out and lists one channel's lines at a time. ChatLogic stores a
 * line and raises LineAdded; addChat then shows it, queues it behind a running refill or marks
 * another tab. A tab change goes through onTabChanged, which sets channel_ before refresh copies
 * that channel's history for onFrame to work off. The private partner lies in ChatLogic, shared by
 * the panels, and can be set from a sender's card or adopted from an arriving line.
 */
#include "legacy/chat/ChatUI.h"

#include <algorithm>

#include "core/utils/Toasts.h"
#include "engine/action/Actions.h"
#include "engine/base/Contract.h"
#include "legacy/chat/ChatRow.h"
#include "legacy/config/FlowerDefine.h"
#include "legacy/flower/Flowers.h"
#include "legacy/friends/FriendsUI.h"
#include "legacy/ports/Dot.h"
#include "legacy/ports/MainButtons.h"
#include "legacy/ports/PlayerFields.h"
#include "legacy/ui/ActionUI.h"
#include "legacy/ui/CommonGrid.h"
#include "modules/master/Master.h"

namespace moonharbor::legacy {

using namespace ChatDefine;
using namespace engine::actions;

namespace {

constexpr double kSlideSeconds = 0.2;

// The system channel has no entry, so tabOf finds nothing for it.
constexpr std::pair<const char*, ChatType> kTabs[] = {
    {"world", TYPE_WORLD}, {"private", TYPE_PRIVATE}, {"guild", TYPE_GUILD}};

ChatTarget& target() {
    return ChatLogic::getInstance().target;
}

bool hasGuild() {
    return PlayerFields::getInstance().guildId != 0;
}

// Without a partner no private line of the history is shown.
bool isOfConversation(const ChatItem& line) {
    return !target().name.empty() && (line.senderAccount == target().account || isOwnLine(line));
}

// The list must not be empty; onFrame checks that before each call.
ChatItem takeFirst(ChatLines& lines) {
    ChatItem first = std::move(lines.front());
    lines.pop_front();
    return first;
}

}  // namespace

ChatUI::ChatUI() : Control("res/chat/ChatSkin", {"res/chat/Chat.plist"}) {}

void ChatUI::init() {
    // Has to come before onMasterRefresh, which looks up the "closeGuild" button made there.
    initTabs();
    initCard();
    open_.addEventListener(
        Event::TouchEvent, [this](const TouchRecord& record) { onHandleTouch(record, true); }, this);
    close_.addEventListener(
        Event::TouchEvent, [this](const TouchRecord& record) { onHandleTouch(record, false); }, this);
    child("send").addEventListener(Event::Click, &ChatUI::onSend, this);
    addEventListener(Event::Frame, &ChatUI::onFrame, this);

    // Closures, because a method can stand on a channel only once and there may be several panels.
    ChatLogic::getInstance().addEventListener(
        ChatLogic::LineAdded, [this](const ChatItem& line) { addChat(line); }, this);
    Master::getInstance().addEventListener(
        Event::MasterRefresh, [this] { onMasterRefresh(); }, this);

    onMasterRefresh();
    refresh(TYPE_WORLD);
}

void ChatUI::initTabs() {
    for (const auto& [tabName, type] : kTabs) {
        tabs_.child<RadioButton>(tabName).setData(type);
    }
    // Matches the initial value of channel_ and the refresh that ends init.
    tab(TYPE_WORLD).setSelected(true);
    tabs_.addEventListener(Event::Change, &ChatUI::onTabChanged, this);

    // Stands in for the guild tab while the player has no guild.
    const auto closeGuild = make<Button>(tab(TYPE_GUILD).getSkin());
    closeGuild->name = "closeGuild";
    closeGuild->addEventListener(Event::Click, [] { Common::showMsg("加入公会才能愉快聊天哦！"); });
    tabs_.addChild(closeGuild);
}

void ChatUI::initCard() {
    card_.setVisible(false);
    card_.child("chat").addEventListener(Event::Click, &ChatUI::onChat, this);
    card_.child("sendflower").addEventListener(Event::Click, &ChatUI::onSendFlower, this);
    card_.child("add").addEventListener(Event::Click, [] { FriendsUI::addFriend(target().account); });
}

void ChatUI::setTarget(std::string account, std::string name) {
    target() = {std::move(account), std::move(name)};
}

void ChatUI::addStage() {
    // A slide still under way would otherwise carry on moving the panel after it has been put in
    // its hidden place.
    stopAllActions();
    ActionUI::hide(card_);
    // The handle is invisible, but its position and height still set how far the panel hides and
    // which strip takes touches.
    open_.setVisible(false);
    setPositionX(hiddenX());
    onHidden();
}

float ChatUI::shownX() const {
    // The window's origin in the parent's coordinates: an unscaled parent that starts 100 to the
    // right of the window's edge gives -100.
    return getParent() ? getParent()->node().convertToNodeSpace({}).x : 0;
}

void ChatUI::doShow() {
    // Replaces the strip that onHidden set, before the panel starts to move.
    adjustTouchBox(0);
    slideTo(shownX(), &ChatUI::onShown);
}

void ChatUI::doHide() {
    ActionUI::hide(card_);
    slideTo(hiddenX(), &ChatUI::onHidden);
}

void ChatUI::slideTo(float x, void (ChatUI::*arrived)()) {
    // Also drops the arrival call of the slide it interrupts, so a quick change of direction ends
    // with only the last one's onShown or onHidden.
    stopAllActions();
    runAction(sequence(moveTo(kSlideSeconds, {x, getPositionY()}), call(weakly(this, arrived))));
}

void ChatUI::onShown() {
    // The visible close handle doubles as the sign that the panel is open, which addChat reads. It
    // is set on arrival, so a line that comes during the slide still paints the dot, and the next
    // statement follows that up.
    close_.setVisible(true);
    Dot::check(mainButton("chat"), Dot::Kind::Mop);
}

void ChatUI::onHidden() {
    close_.setVisible(false);
    // Only a strip at the handle's height takes touches.
    adjustTouchBox(0, -open_.getPositionY(), 0, open_.getContentSize().height - getContentSize().height);
}

// Serves both handles; `opens` tells which one is touched, and so which way it may drag.
void ChatUI::onHandleTouch(const TouchRecord& record, bool opens) {
    if (record.etype == Event::Touch_began) {
        dragging_ = true;
    } else if (record.etype == Event::Touch_moved) {
        // Movement against the handle's direction is ignored, and the panel stops at its shown
        // place: with that at 0, a move of 25 from -10 ends at 0, not 15.
        if (dragging_ && (record.delta.x > 0) == opens)
            setPositionX(std::min(shownX(), getPositionX() + record.delta.x));
    } else if (record.etype != Event::Touch_over && std::exchange(dragging_, false)) {
        // Reached once for each drag, since the exchange clears the flag. A tap without movement
        // comes here too, and the slide starts from wherever the finger left the panel.
        opens ? doShow() : doHide();
    }
}

RadioButton* ChatUI::tabOf(ChatType type) const {
    const auto tabs = tabs_.getChildrenByType<RadioButton>();
    const auto found = std::ranges::find(tabs, std::optional<int>(type), &RadioButton::getData);
    return found == tabs.end() ? nullptr : *found;
}

RadioButton& ChatUI::tab(ChatType type) const {
    RadioButton* const found = tabOf(type);
    require(found != nullptr, "a channel of the chat's tabs has no tab");
    return *found;
}

void ChatUI::onTabChanged(const SelectionRecord& record) {
    // Comes first for every channel, which undoes the short form on leaving the private one;
    // showPrivate below sets it again where needed.
    input_.showLong();
    Dot::check(&record.target, Dot::Kind::Mop);

    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): initTabs gives every tab its channel
    const auto type = static_cast<ChatType>(record.target.getData().value());
    // Returns before channel_ changes, so the list and onSend stay with the channel shown so far.
    if (type == TYPE_GUILD && !hasGuild()) return Common::showMsg("你没有加入帮会");
    if (type == TYPE_PRIVATE) showPrivate();
    channel_ = type;
    refresh(type);
}

void ChatUI::onChat() {
    for (const auto& [tabName, type] : kTabs) {
        tab(type).setSelected(type == TYPE_PRIVATE);
    }
    closeCard();
    // Called directly, so the list is refilled for a new partner even if the private tab was
    // selected already.
    onTabChanged({tab(TYPE_PRIVATE)});
}

void ChatUI::showPrivate() {
    input_.setTargetName(target().name);
    input_.showPrivate();
}

void ChatUI::onMasterRefresh() {
    auto& closeGuild = tabs_.child<Button>("closeGuild");
    closeGuild.setVisible(!hasGuild());
    closeGuild.setEnabled(!hasGuild());
    tab(TYPE_GUILD).setEnabled(hasGuild());
}

void ChatUI::refresh(ChatType type) {
    list_.removeAllItem();
    // A copy, because onFrame empties it line by line and ChatLogic's own history must stay whole.
    history_ = ChatLogic::getInstance().getChatByType(type);
    // Nothing is lost from the histories: ChatLogic stores a line before it raises LineAdded, so a
    // waiting line of this channel is in the copy just taken.
    arrivals_.clear();
    refilling_ = true;
    openTimer();
}

// Does one step a frame: history first, then arrivals, then the end. Three history lines and one
// arrival take four frames, and a fifth scrolls down and stops the timer. A private line outside
// the conversation uses up its frame without adding a row.
void ChatUI::onFrame() {
    if (!history_.empty()) {
        const ChatItem line = takeFirst(history_);
        if (channel_ != TYPE_PRIVATE || isOfConversation(line)) addRow(line);
    } else if (!arrivals_.empty()) {
        addNewRow(takeFirst(arrivals_));
    } else {
        list_.showBottom();
        refilling_ = false;
        closeTimer();
    }
}

void ChatUI::addChat(const ChatItem& line) {
    if (!close_.isVisible()) Dot::check(mainButton("chat"), Dot::Kind::Paint);
    if (line.type == TYPE_PRIVATE && !isOwnLine(line)) adoptAsTarget(line);

    // System lines have no tab to mark, so they are shown in whichever channel is open.
    if (line.type != channel_ && line.type != TYPE_SYSTEM) {
        Dot::check(tabOf(line.type), Dot::Kind::Paint);
    } else if (refilling_) {
        // Shown at once, the line would stand in the middle of the older ones still being filled
        // in.
        arrivals_.push_back(line);
    } else {
        addNewRow(line);
    }
}

void ChatUI::adoptAsTarget(const ChatItem& line) {
    // Only empty fields are filled, so a stranger's message does not replace a partner already
    // chosen.
    if (target().name.empty()) target().name = line.senderName;
    if (target().account.empty()) target().account = line.senderAccount;
    input_.setTargetName(target().name);
}

void ChatUI::addRow(const ChatItem& line) {
    const auto row = make<ChatRow>(rowSkin_, line, channel_ == TYPE_PRIVATE);
    // The closure keeps its own copy of the line, since the caller's may be gone by the time the
    // head is touched.
    row->head().addEventListener(
        Event::Released, [this, line] { openCard(line); }, this);
    list_.addItem(row);
}

void ChatUI::addNewRow(const ChatItem& line) {
    // With 20 rows present one is taken out first, so an arrival does not lengthen a full list.
    if (list_.getItemCount() >= MAX_LINE) list_.removeItem(1);
    addRow(line);
    list_.showBottom();
}

void ChatUI::onSend() {
    const std::string text = input_.getText();
    if (text.empty()) return Common::showMsg("发言内容不能为空");
    // Text of 25 characters passes and 26 are refused; the refused text stays in the box for
    // editing.
    if (std::ssize(Common::utf2tb(text)) > CHAT_MAX_CONTENT_LEN) {
        return Common::showMsg("最多输入%d个字符哦", CHAT_MAX_CONTENT_LEN);
    }
    // Sending comes last: a command may replace the scene, and this panel with it.
    input_.empty();
    ChatLogic::getInstance().sendChat(channel_, text, target());
}

void ChatUI::openCard(const ChatItem& line) {
    if (isOwnLine(line)) return Common::showMsg("不能跟自己聊天哦");
    // Opening the card already chooses the partner, because its buttons act on target() and not on
    // the line.
    setTarget(line.senderAccount, line.senderName);
    input_.setTargetName(line.senderName);

    card_.child<Label>("nameLabel").setString(line.senderName);
    card_.child<Label>("lvLabel").setString(Common::format("Lv%d", line.lv));
    card_.child<Label>("guildNameLabel").setString(line.guildName);
    card_.child<DisplayObject>("guildIcon").setVisible(!line.guildName.empty());
    CommonGrid::bind(card_.child("bodybg")).setBodyIcon(line.bodyId);
    ActionUI::show(card_, ActionUI::Effect::Scale);

    // The mask covers the window, and a touch on any part of it closes the card.
    const Size window = Stage::getInstance().winSize();
    adjustTouchBox(window.width, window.height, 2 * window.width, 2 * window.height);
    child<DisplayObject>(ActionUI::kMask)
        .addEventListener(
            Event::Released, [this] { adjustTouchBox(0); }, this);
}

void ChatUI::closeCard() {
    // onChat comes here whether or not a card is open. Without this check it would reset the touch
    // box of a hidden panel, which should keep only its strip.
    if (!card_.isVisible()) return;
    ActionUI::hide(card_, ActionUI::Effect::Scale);
    adjustTouchBox(0);
}

void ChatUI::onSendFlower() {
    // The card stays open when giveFlowers returns false.
    if (giveFlowers(target().name, FlowerDefine::FLOWER_FROM_TYPE_TALK)) closeCard();
}

}  // namespace moonharbor::legacy
